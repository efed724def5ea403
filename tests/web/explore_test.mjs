// Exploring a curve on the page, in each browser there is: the keys move
// the cursor as in the window and each says the library's text in the live
// region, in English and in French, its sample and pixel those of the
// program's --landmarks; the ring is drawn over the picture while exploring
// and is in no download; Space plays from the cursor and its stop says where
// it stopped, and says so where there is no Web Audio; a held arrow steps
// on, a held Space toggles once, the keypad is left to the screen reader;
// a curve's key goes on exploring the new curve. Exits 77
// (skipped) when the site, both browsers or the npm packages are missing.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { parseArgs } from 'node:util';

import { browsersFor, scratchFolder, servedSite, skipIf } from './harness.mjs';
import { nativeProgram } from './native.mjs';

const { values: options } = parseArgs({ options: { site: { type: 'string' }, sinuvel: { type: 'string' } } });
const { kBrowsers, launch, missing } = await browsersFor('tst_web_explore', options.site);
const { pictureComparer, surfaceShot } = await import('./pictures.mjs');
const browsers = Object.keys(kBrowsers).filter((name) => !missing(name));
skipIf('tst_web_explore', browsers.length === 0 && Object.keys(kBrowsers).map((name) => missing(name)).join('; '));

const native = nativeProgram(options.sinuvel, scratchFolder('explore'));
// The program's landmarks of a curve: index, names, column and row.
function landmarks(name) {
    return native.run(['--landmarks', name]).toString().trim().split('\n').slice(1)
        .map((line) => line.split('\t')).map(([index, names, , , , column, row]) =>
            ({ index: Number(index), names, column: Number(column), row: Number(row) }));
}

// Polar curve 2, shown at the start (12567 samples, 50 landmarks, the first
// two on samples 0 and 276), and Parametric curve 1's samples.
const marks = landmarks('polaire-2');
const samples = marks.at(-1).index + 1;
const [start, second] = marks;
const parametric = landmarks('parametrique-1').at(-1).index + 1;

// Each press from the start of exploring, what it says, and the sample the
// cursor is then on, as Enter's full text gives it ("Point n of N", from 1).
const kSteps = {
    en: {
        languages: 'en-GB,en',
        steps: [
            ['Enter', {}, 'θ 0: r 1.25, start of the curve, rightmost point, tip', 0],
            ['ArrowRight', {}, 'θ 0.126: r 1.154', Math.ceil(samples / 100)],
            ['ArrowRight', { shift: true }, 'θ 1.383: r 0.378', Math.ceil(samples / 100) + Math.ceil(samples / 10)],
            ['ArrowRight', { control: true }, 'θ 1.384: r 0.382', Math.ceil(samples / 100) + Math.ceil(samples / 10) + 1],
            ['Home', {}, 'θ 0: r 1.25, start of the curve, rightmost point, tip', 0],
            ['PageDown', {}, `Landmark 2 of ${marks.length}: bottom. θ 0.276: r 0.818`, second.index],
            ['End', {}, 'θ 12.566: r 1.25, end of the curve', samples - 1],
            ['ArrowRight', {}, 'end of the curve', samples - 1],
            ['PageDown', {}, 'no more landmarks', samples - 1],
        ],
        full: (n, of = samples) => `Point ${n + 1} of ${of}. `,
        fullFirst: `Point 1 of ${samples}. θ 0: r 1.25, x 1.25, y 0; on the picture at column ${start.column}, row ${start.row}; start of the curve, rightmost point, tip.`,
        ended: 'Exploring ended',
        next: 'Polar curve 3',
        parametric: 'Parametric curve 1. t 0: x 1, y 1, start of the curve',
    },
    fr: {
        languages: 'fr-FR,fr',
        steps: [
            ['Enter', {}, 'θ 0 : r 1,25, début de la courbe, point le plus à droite, pointe', 0],
            ['PageDown', {}, `Repère 2 sur ${marks.length} : creux. θ 0,276 : r 0,818`, second.index],
            ['End', {}, 'θ 12,566 : r 1,25, fin de la courbe', samples - 1],
            ['ArrowRight', {}, 'fin de la courbe', samples - 1],
        ],
        full: (n, of = samples) => `Point ${n + 1} sur ${of}. `,
        fullFirst: `Point 1 sur ${samples}. θ 0 : r 1,25, x 1,25, y 0 ; dans l’image à la colonne ${start.column}, ligne ${start.row} ; début de la courbe, point le plus à droite, pointe.`,
        ended: 'Fin de l’exploration',
        next: 'Courbe polaire 3',
        parametric: 'Courbe paramétrique 1. t 0 : x 1, y 1, début de la courbe',
    },
};

const server = servedSite(options.site, '/');

for (const name of browsers) {
    describe(name, () => {
        const opened = [];
        after(() => Promise.all(opened.map((browser) => browser.close())));
        async function open(languages, before) {
            const browser = await launch(name, { languages });
            opened.push(browser);
            const page = await browser.newPage({ view: { width: 760, height: 900, ratio: 1 } });
            if (before)
                await page.addInitScript(before);
            await page.goto(server.url);
            await page.waitFor('document.documentElement.dataset.ready !== undefined');
            page.pictures = await pictureComparer(browser);
            return page;
        }
        const status = (page) => page.evaluate(`document.getElementById('status').textContent`);
        async function said(page, key, modifiers = {}) {
            await page.press(key, modifiers);
            return status(page);
        }

        for (const [language, words] of Object.entries(kSteps)) {
            test(`${language}: each key says the cursor's point, on the program's samples`, async () => {
                const page = await open(words.languages);
                for (const [key, modifiers, text, sample] of words.steps) {
                    const heard = await said(page, key, modifiers);
                    assert.equal(heard, text, key);
                    const full = await said(page, 'Enter');
                    assert.ok(full.startsWith(words.full(sample)), `${key}: ${full}`);
                }
                await page.press('Home');
                assert.equal(await said(page, 'Enter'), words.fullFirst);
                await page.press('PageDown');
                const mark = marks[1];
                assert.match(await said(page, 'Enter'), new RegExp(`${mark.column}.*${mark.row}`));
                assert.equal(await said(page, 'Escape'), words.ended);
                assert.equal(await said(page, 'ArrowRight'), words.next);
                await page.press('ArrowLeft');
                await page.press('Enter');
                assert.equal(await said(page, 'F1'), words.parametric);
                assert.ok((await said(page, 'Enter')).startsWith(words.full(0, parametric)));
                assert.deepEqual(page.errors, []);
            });
        }

        test('a held arrow steps on, a held Space toggles once, the keypad is left alone', async () => {
            const page = await open('en-GB,en');
            await page.press('Enter');
            const step = Math.ceil(samples / 100);
            for (const [act, sample] of [
                [() => page.hold('ArrowRight', 1), 2 * step],
                [() => page.press('ArrowRight', { keypad: true }), 2 * step],
            ]) {
                await act();
                assert.ok((await said(page, 'Enter')).startsWith(kSteps.en.full(sample)), String(act));
            }
            // Its repeat leaves the sound playing: Escape stops it, and
            // says where.
            await page.hold(' ', 1);
            assert.match(await said(page, 'Escape'), /^θ \d+\.\d+: r /);
            assert.equal(await said(page, 'Escape'), 'Exploring ended');
            assert.deepEqual(page.errors, []);
        });

        test('without Web Audio, Space says so and the cursor still moves', async () => {
            const page = await open('en-GB,en', 'delete window.AudioContext;');
            await page.press('Enter');
            await page.press(' ');
            assert.equal(await page.evaluate(`document.getElementById('fault').textContent`), 'This browser cannot play sound.');
            assert.equal(await said(page, 'ArrowRight'), 'θ 0.126: r 1.154');
            assert.deepEqual(page.errors, []);
        });

        test('the ring shows the cursor over the picture and is in no download', async () => {
            const page = await open('en-GB,en');
            const differing = async () => page.pictures.differing(await surfaceShot(page), native.png('polaire-2'));
            assert.equal(await differing(), 0);
            await page.press('Enter');
            await page.press('PageDown');
            // The ring's painted pixels lie around the landmark's pixel,
            // within its radius and width, in the window's red.
            const box = await page.evaluate(`(() => {
                const ring = document.querySelector('canvas.ring');
                const { data, width, height } = ring.getContext('2d').getImageData(0, 0, ring.width, ring.height);
                let [left, top, right, bottom, red] = [width, height, -1, -1, 0];
                for (let y = 0; y < height; ++y)
                    for (let x = 0; x < width; ++x) {
                        const [r, g, b, a] = data.subarray(4 * (y * width + x), 4 * (y * width + x) + 4);
                        if (a > 0)
                            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
                        red += r === 0xC8 && g === 0 && b === 0 && a === 255;
                    }
                return { left, top, right, bottom, red };
            })()`);
            for (const [near, far, at] of [[box.left, box.right, second.column], [box.top, box.bottom, second.row]]) {
                assert.ok(at - near >= 7 && at - near <= 9, `${near} … ${far} round ${at}`);
                assert.ok(far - at >= 7 && far - at <= 9, `${near} … ${far} round ${at}`);
            }
            assert.ok(box.red > 0, 'the ring in #C80000');
            assert.ok(await differing() > 0, 'the ring on the screen');
            const png = await page.download(() => page.click('[data-command="downloadPng"]'));
            assert.equal(await page.pictures.differing(png.bytes, native.png('polaire-2')), 0);
            const svg = await page.download(() => page.click('[data-command="downloadSvg"]'));
            assert.ok(svg.bytes.equals(native.file('polaire-2', 'svg')));
            assert.equal(await said(page, 'Escape'), 'Exploring ended');
            assert.equal(await differing(), 0);
            assert.deepEqual(page.errors, []);
        });

        test('Space plays from the cursor and its stop says where it stopped', async () => {
            const page = await open('en-GB,en');
            await page.press('Enter');
            await page.press('PageDown');
            await page.press(' ');
            assert.equal(await status(page), `Landmark 2 of ${marks.length}: bottom. θ 0.276: r 0.818`);
            // Stopped, the cursor is on the sample sounding: this one or one
            // after it.
            assert.match(await said(page, 'Escape'), /^θ \d+\.\d+: r /);
            const stopped = Number((await said(page, 'Enter')).match(/^Point (\d+) /)[1]) - 1;
            assert.ok(stopped >= second.index, `${stopped}`);
            assert.equal(await said(page, 'Escape'), 'Exploring ended');
            assert.deepEqual(page.errors, []);
        });
    });
}
