// What each of the page's test files does around its checks: it skips
// (exits 77, saying why) when something it needs is missing, keeps its
// files in a scratch folder of its own, and serves the site to its pages.
import { after, before } from 'node:test';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// Skips the test file at the first of `reasons` that says why (the others
// being false or undefined).
export function skipIf(test, ...reasons) {
    const why = reasons.find(Boolean);
    if (why) {
        console.log(`${test} skipped: ${why}`);
        process.exit(77);
    }
}

// The browsers' module, browsers.mjs, once the npm packages its drivers
// need and the site are there.
export async function browsersFor(test, site) {
    skipIf(test, !existsSync(join(here, 'node_modules/ws')) && `no ws: npm ci --prefix ${here}`,
        !existsSync(join(site ?? '', 'index.html')) && `no site in ${site}: cmake --workflow --preset web builds it`);
    return import('./browsers.mjs');
}

// A folder of the test file's own, "sinuvel-NAME-…", removed after its
// checks.
export function scratchFolder(name) {
    const folder = mkdtempSync(join(tmpdir(), `sinuvel-${name}-`));
    after(() => rmSync(folder, { recursive: true, force: true }));
    return folder;
}

// The site served under `prefix` while the test file's checks run; its
// address is `url`.
export function servedSite(site, prefix) {
    let server;
    before(async () => { server = await serve(site, prefix); });
    after(() => server?.close());
    return { get url() { return server.url; } };
}
