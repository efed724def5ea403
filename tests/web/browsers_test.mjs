// Both browsers' drivers on the real page, through the one interface the
// page's tests use: the page opens focused, keys, the arrows and a click
// draw their curves pixel-exact against the program's --render, a
// download is the program's file, device pixels at a ratio of 2 are exact
// 2 x 2 blocks, pages asking for French get it, the console stays clean,
// and closing leaves no process. Exits 77 (skipped) when the site, a
// browser or the npm packages are missing.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { browsersFor, scratchFolder, servedSite, skipIf } from './harness.mjs';
import { nativeProgram } from './native.mjs';

const { values: options } = parseArgs({ options: { site: { type: 'string' }, sinuvel: { type: 'string' } } });
const { kBrowsers, launch, missing } = await browsersFor('tst_web_browsers', options.site);
skipIf('tst_web_browsers', ...Object.keys(kBrowsers).map((name) => missing(name)));
const { pictureComparer, surfaceShot } = await import('./pictures.mjs');

const native = nativeProgram(options.sinuvel, scratchFolder('browsers'));

// The processes that a process started, and those that they started, from
// the kernel's table.
function descendants(pid) {
    const parents = new Map();
    for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            parents.set(Number(entry), Number(readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /s, '').split(' ')[1]));
        } catch {
            // Ended meanwhile.
        }
    }
    const found = [pid];
    for (let i = 0; i < found.length; ++i)
        for (const [child, parent] of parents)
            if (parent === found[i])
                found.push(child);
    return found.slice(1);
}

// Whether a process still runs: an ended one may stay a zombie, for a
// parent that never reaps it.
function running(pid) {
    try {
        return readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '')[0] !== 'Z';
    } catch {
        return false;
    }
}

const server = servedSite(options.site, '/sub/path/');

for (const name of Object.keys(kBrowsers)) {
    describe(name, () => {
        let browser;
        let page;
        let pictures;
        const status = () => page.evaluate(`document.getElementById('status').textContent`);
        async function open(ratio, target = browser) {
            const opened = await target.newPage({ view: { width: 760, height: 900, ratio } });
            await opened.goto(server.url);
            await opened.waitFor('document.documentElement.dataset.ready !== undefined');
            return opened;
        }

        before(async () => {
            browser = await launch(name);
            pictures = await pictureComparer(browser);
            page = await open(1);
        });
        after(() => browser?.close());

        test('opens with the surface focused, an application named by its curve once it has lost the focus', async () => {
            console.log(`# ${browser.version}`);
            assert.equal(await page.evaluate(`document.activeElement.id`), 'surface');
            assert.equal(await page.evaluate(`document.hasFocus()`), true);
            assert.equal(await status(), 'Polar curve 2');
            assert.equal(await page.accessible('application', 'Sinuvel'), 1);
            await page.evaluate(`document.getElementById('surface').blur()`);
            assert.deepEqual([await page.accessible('application', 'Polar curve 2'),
                await page.accessible('button', 'Equations carthésiennes 1'), await page.accessible('status')], [1, 1, 1]);
            await page.evaluate(`document.getElementById('surface').focus()`);
        });

        test('keys, arrows and a click draw their curves pixel-exact', async () => {
            for (const [act, title, curve] of [
                [() => page.press('F1'), 'Parametric curve 1', 'parametrique-1'],
                [() => page.press('F3', { shift: true }), 'Polar curve 3', 'polaire-3'],
                [() => page.press('ArrowRight'), 'Polar curve 4', 'polaire-4'],
                [() => page.press('ArrowLeft'), 'Polar curve 3', 'polaire-3'],
                [() => page.click('#panel button:nth-of-type(2)'), 'Parametric curve 2', 'parametrique-2'],
            ]) {
                await act();
                assert.equal(await status(), title);
                assert.equal(await pictures.differing(await surfaceShot(page), native.png(curve)), 0, curve);
            }
        });

        test('a download is the program\'s file', async () => {
            const svg = await page.download(() => page.click('[data-command="downloadSvg"]'));
            assert.equal(svg.name, 'sinuvel-parametrique-2.svg');
            assert.ok(svg.bytes.equals(native.file('parametrique-2', 'svg')));
        });

        test('at a device pixel ratio of 2, each surface pixel is an exact 2 x 2 block', async () => {
            const sharp = await open(2);
            assert.equal(await sharp.evaluate(`document.getElementById('picture').width`), 1400);
            assert.equal(await pictures.differing(await surfaceShot(sharp), native.png('polaire-2'), 2), 0);
            assert.deepEqual(sharp.errors, []);
            await sharp.close();
        });

        test('a page asking for French is in French', async () => {
            const french = await launch(name, { languages: 'fr-FR,fr' });
            try {
                const opened = await open(1, french);
                assert.equal(await opened.evaluate(`document.documentElement.lang`), 'fr-FR');
                assert.equal(await opened.evaluate(`document.getElementById('status').textContent`), 'Courbe polaire 2');
                assert.deepEqual(opened.errors, []);
            } finally {
                await french.close();
            }
        });

        test('no error on the console', () => {
            assert.deepEqual(page.errors, []);
        });

        test('closing leaves no process', async () => {
            const processes = [browser.child.pid, ...descendants(browser.child.pid)];
            assert.ok(processes.length > 1, 'the browser\'s own processes');
            await browser.close();
            browser = undefined;
            assert.deepEqual(processes.filter(running), []);
        });
    });
}
