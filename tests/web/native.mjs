// The program's own output, that the page's tests compare the page's with:
// the built program's command line, run in English unless told otherwise.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const kEnglish = { LANGUAGE: '', LC_ALL: 'C', LANG: 'C' };

// The command line of `sinuvel`, the files it writes kept in `folder`, run
// in the environment `language` (LANGUAGE, LC_ALL and LANG) unless told
// otherwise.
export function nativeProgram(sinuvel, folder, language = kEnglish) {
    const run = (args, env = language) => execFileSync(sinuvel, args, { env: { ...process.env, ...env } });
    return {
        // What it prints for the arguments, as bytes.
        run,
        // The curve's picture, as --render writes it as PNG on its output.
        png: (name) => run(['--render', name, '--output', '-']),
        // The file --render writes for the curve under that extension.
        file(name, extension, env) {
            const path = join(folder, `${name}.${extension}`);
            run(['--render', name, '--output', path], env);
            return readFileSync(path);
        },
    };
}
