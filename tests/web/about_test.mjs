// The page's "About this curve" in each browser that runs here (Chromium,
// and Firefox where it is installed): its description is the program's
// --describe, in English and in French, its table's rows the landmarks of
// --landmarks, its braille the program's file, the braille downloads the
// program's files byte for byte, the PNG download has the program's title
// and description chunks, byte for byte, and the surface is described by the
// curve's short sentence and its keys. Exits 77 (skipped) when the site, Chromium or the
// npm packages are missing.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { browsersFor, scratchFolder, servedSite, skipIf } from './harness.mjs';
import { nativeProgram } from './native.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
    options: { site: { type: 'string' }, sinuvel: { type: 'string' }, reference: { type: 'string' },
        cmake: { type: 'string' } },
});
const { kBrowsers, launch, missing } = await browsersFor('tst_web_about', options.site);
skipIf('tst_web_about', missing('chromium'));

// The program's environment for the page's languages: British English, so
// that its PNG's tag is the page's, and French.
const kLanguages = {
    english: { languages: 'en-GB,en', env: { LANGUAGE: '', LC_ALL: '', LANG: 'en_GB.UTF-8' }, tag: 'en-GB',
        keys: 'Space plays its sound; Enter explores it.' },
    french: { languages: 'fr-FR,fr', env: { LANGUAGE: 'fr', LC_ALL: '', LANG: 'fr_FR.UTF-8' }, tag: 'fr',
        keys: 'Espace la fait entendre ; Entrée la parcourt.' },
};
const scratch = scratchFolder('about');
const native = nativeProgram(options.sinuvel, scratch, kLanguages.english.env);
// The long description, the first line --describe prints; the short
// sentence is its first sentence.
const described = (name, env) => native.run(['--describe', name], env).toString().split('\n')[0];
const shortOf = (long) => long.slice(0, long.indexOf('. ') + 1);
// A PNG's iTXt chunks whole, from their length to their CRC.
function textChunks(png) {
    const chunks = [];
    for (let at = 8; at < png.length; at += 12 + png.readUInt32BE(at)) {
        if (png.toString('latin1', at + 4, at + 8) === 'iTXt')
            chunks.push(png.subarray(at, at + 12 + png.readUInt32BE(at)).toString('hex'));
    }
    return chunks;
}
// Its texts read back by the program's own reader (CRCs checked): keyword,
// tag and text, a line each.
function pngTexts(png) {
    const path = join(scratch, 'downloaded.png');
    writeFileSync(path, png);
    return execFileSync('python3', [join(here, '../png_text.py'), path]).toString();
}

const server = servedSite(options.site, '/sub/path/');

// Each curve drawn by its key, as the page starts and after.
const kCurves = [
    { name: 'polaire-2' },
    { name: 'parametrique-1', key: ['F1'] },
    { name: 'polaire-3', key: ['F3', { shift: true }] },
];

for (const name of Object.keys(kBrowsers)) {
    describe(name, { skip: missing(name) }, () => {
        for (const [language, { languages, env, tag, keys }] of Object.entries(kLanguages)) {
            describe(language, () => {
                let browser;
                let page;
                const read = (expression) => page.evaluate(expression);
                before(async () => {
                    browser = await launch(name, { languages });
                    page = await browser.newPage({ view: { width: 760, height: 1200, ratio: 1 } });
                    await page.goto(server.url);
                    await page.waitFor('document.documentElement.dataset.ready !== undefined');
                });
                after(() => browser?.close());

                // Filled as it opens, then after each drawing while it is open.
                test('the disclosure and the surface describe each curve as the program does', async () => {
                    assert.equal(await read(`document.querySelector('#about p').textContent`), '');
                    await page.evaluate(`document.getElementById('about').open = true`);
                    for (const { name: curve, key } of kCurves) {
                        if (key)
                            await page.press(...key);
                        const long = described(curve, env);
                        await page.waitFor(`document.querySelector('#about p').textContent === ${JSON.stringify(long)}`);
                        // The focused surface is described anew once it has lost the focus,
                        // so that a drawing is heard once.
                        assert.equal(await read(`(() => { const surface = document.getElementById('surface');
                            surface.blur(); const described = surface.getAttribute('aria-description');
                            surface.focus(); return described; })()`), `${shortOf(long)} ${keys}`, curve);
                        const samples = JSON.parse(await read(`JSON.stringify([...document.querySelectorAll('#about tbody tr')]
                            .map((row) => row.cells[0].textContent))`));
                        const indices = native.run(['--landmarks', curve]).toString().trim().split('\n').slice(1)
                            .map((line) => String(Number(line.split('\t')[0]) + 1));
                        assert.deepEqual(samples.map((sample) => sample.replace(/\D/g, '')), indices, curve);
                        assert.equal(await read(`document.getElementById('about-braille').value`) + '\n',
                            native.file(curve, 'txt').toString(), curve);
                    }
                });

                test('the braille downloads are the program\'s files', { skip: language === 'french' }, async () => {
                    for (const extension of ['txt', 'brf']) {
                        const file = await page.download(async () => {
                            await page.evaluate(`document.getElementById('about').open = true`);
                            await page.click(`[data-command="download-${extension}"]`);
                        });
                        assert.equal(file.name, `sinuvel-polaire-3.${extension}`);
                        assert.ok(file.bytes.equals(native.file('polaire-3', extension)), extension);
                    }
                });

                test('the PNG download has the program\'s title and description chunks, in the page\'s language', async () => {
                    for (const [curve, ...key] of [['polaire-2', 'F2', { shift: true }], ['parametrique-11', 'F11']]) {
                        await page.press(...key);
                        const file = await page.download(() => page.click('[data-command="downloadPng"]'));
                        assert.equal(file.name, `sinuvel-${curve}.png`);
                        const long = described(curve, env);
                        assert.equal(pngTexts(file.bytes), `Title\t${tag}\t${long.slice(0, long.search(/ ?:/))}\n`
                            + `Description\t${tag}\t${long}\n`, curve);
                        assert.deepEqual(textChunks(file.bytes), textChunks(native.file(curve, 'png', env)), curve);
                    }
                });

                test('no error on the console', () => {
                    assert.deepEqual(page.errors, []);
                });
            });
        }
    });
}
