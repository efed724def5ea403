// The web page as its users and the browser meet it, in Debian's headless
// Chromium and Firefox ESR, each check in each browser where both can make
// it, the site served from a sub-path: every key and button draws its
// curve as the program's --render draws it, the WebAssembly sweep plots the
// native sweep's every pixel, the panel is placed as the window's, the
// downloads are the program's files of the curve asked for, the page is
// heard in English and in French, passes axe-core, says which of its files
// failed, and works offline once its service worker holds it, a rebuild
// reaching it. Exits 77 (skipped) when the site, a browser, the npm
// packages or axe-core is missing.
import { after, before, describe, test as nodeTest } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { serve } from '../../web/serve.mjs';
import { browsersFor, scratchFolder, skipIf } from './harness.mjs';
import { nativeProgram } from './native.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
    options: { site: { type: 'string' }, sinuvel: { type: 'string' }, reference: { type: 'string' }, cmake: { type: 'string' } },
});
const axePath = join(here, 'node_modules/axe-core/axe.min.js');
const { kBrowsers, launch, missing } = await browsersFor('tst_web', options.site);
skipIf('tst_web', ...Object.keys(kBrowsers).map((name) => missing(name)),
    !existsSync(axePath) && `no axe-core: npm ci --prefix ${here}`);
const { pictureComparer, surfaceShot: shotOf } = await import('./pictures.mjs');

const kPrefix = '/any/sub/path/';
// A name for 127.0.0.1 that browsers do not trust as they trust the address
// itself: a page from it is as one served over plain HTTP.
const kPlainHost = 'plain.sinuvel.test';
const scratch = scratchFolder('web');
const native = nativeProgram(options.sinuvel, scratch);
const french = { LANGUAGE: 'fr', LC_ALL: '', LANG: 'fr_FR.UTF-8' };

// The program's own list: name, key and sentence of every curve, in panel
// order, in English or in the language of `environment`.
function curveList(environment) {
    return native.run(['--list'], environment).toString()
        .trim().split('\n').map((line) => {
            const [name, key, sentence] = line.split(/ {2,}/);
            return { name, key, sentence, title: sentence.slice(0, sentence.search(/ ?:/)) };
        });
}
const curves = curveList();
const polar2 = curves.findIndex((c) => c.name === 'polaire-2');

execFileSync(options.reference, [scratch]);

const press = (page, key, modifiers) => page.press(key, modifiers);
const curveKey = (i) => ({ key: `F${curves[i].key.replace('Shift+F', '').replace('F', '')}`, shift: curves[i].key.startsWith('Shift+') });
const click = (page, selector) => page.click(selector);

// The browser the checks run in, its first page, its picture comparer, the
// pages opened, and the server, all per browser.
let browser;
let server;
let page;
let comparer;
let pages = [];

const differing = (shot, reference, scale = 1) => comparer.differing(shot, reference, scale);
const surfaceShot = (target = page) => shotOf(target);

// A page in a view of 760 x 900 at the device pixel ratio, in a context of
// its own or in the profile's; asking for the languages in a browser of its
// own, which goes with the page's close().
async function openPage(acceptLanguage, ratio = 1, ownContext = true, url = server.url) {
    const owner = acceptLanguage ? await launch(browser.name, { languages: acceptLanguage }) : browser;
    const fresh = await owner.newPage({ ownContext, view: { width: 760, height: 900, ratio } });
    if (owner !== browser)
        fresh.close = () => owner.close();
    pages.push(fresh);
    // Whether the page kept each key from the browser, seen after its own
    // handler; Shift and Ctrl, which some browsers send as keys of their
    // own, left out.
    await fresh.addInitScript(`window.addEventListener('keydown', (e) => ['Shift', 'Control'].includes(e.key)
                || (window.keysSeen = window.keysSeen || []).push([e.key, e.defaultPrevented]));
            // The last sound started, to compare with the WAV file.
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
                window.played = this.buffer;
                return start.apply(this, args);
            };
            // The object URLs still held, and the PNG files begun.
            window.heldUrls = new Set();
            const create = URL.createObjectURL, revoke = URL.revokeObjectURL;
            window.urlsMade = 0;
            URL.createObjectURL = (blob) => { ++urlsMade; const url = create(blob); heldUrls.add(url); return url; };
            URL.revokeObjectURL = (url) => { heldUrls.delete(url); revoke(url); };
            // As a browser without a save dialog, unless a test gives one.
            window.showSaveFilePicker = undefined;`);
    await fresh.goto(url);
    await fresh.waitFor('document.documentElement.dataset.ready !== undefined');
    return fresh;
}

// Each check, in the order written, runs once in each browser (`browser.name`
// says which); what only Chromium can check is left out in Firefox, the
// reason given there.
const kChecks = [];
const test = (title, run) => kChecks.push({ title, run });

const evaluate = (expression) => page.evaluate(expression);
// What the live region says now; said again, the same words end in a
// no-break space, which trim() drops.
const spoken = async () => (await evaluate(`document.getElementById('status').textContent`)).trim();

// Every download that `run` starts, `count` of them, by the names they were
// offered under.
const downloadedAll = (count, run) => page.downloads(count, run);
const downloaded = (run) => page.download(run);

test('opens on polar curve 2, drawn, with the surface focused and its focus ring around it', async () => {
    assert.equal(await evaluate(`document.activeElement.id`), 'surface');
    assert.equal(await spoken(), 'Polar curve 2');
    assert.equal(await differing(await surfaceShot(), native.png('polaire-2')), 0);
    // The ring is an outline outside the canvas's box: the picture above is
    // exact while it shows.
    assert.deepEqual(await evaluate(`(() => { const s = getComputedStyle(document.getElementById('surface'));
        return [s.outlineStyle, s.outlineWidth, s.outlineOffset, document.getElementById('surface').matches(':focus-visible')]; })()`),
    ['solid', '2px', '0px', true]);
    assert.equal(await evaluate(`[...document.querySelectorAll('button')].some((b) => b.textContent === 'Sortie')`), false);
});

test('every key draws its curve pixel-exact, is announced, and is kept from the browser', async () => {
    for (let i = 0; i < curves.length; ++i) {
        const { key, shift } = curveKey(i);
        await press(page, key, { shift });
        assert.equal(await spoken(), curves[i].title, curves[i].name);
        assert.equal(await evaluate(`document.getElementById('caption').textContent`), curves[i].sentence);
        assert.equal(await differing(await surfaceShot(), native.png(curves[i].name)), 0, curves[i].name);
    }
    // The key of the curve shown is heard again.
    const status = () => evaluate(`document.getElementById('status').textContent`);
    const before = await status();
    await press(page, 'F9', { shift: true });
    assert.notEqual(await status(), before);
    assert.equal(await spoken(), curves.at(-1).title);
    // The focused surface keeps its name while the live region speaks (the
    // page's heading's, focused as it is from the start), and takes the
    // curve's once it has lost the focus.
    const named = () => evaluate(`document.getElementById('surface').getAttribute('aria-label')`);
    assert.equal(await page.accessible('application', 'Sinuvel'), 1);
    await evaluate(`document.getElementById('surface').blur()`);
    assert.equal(await named(), curves.at(-1).title);
    await evaluate(`document.getElementById('surface').focus()`);
    const seen = await evaluate(`window.keysSeen`);
    assert.equal(seen.length, curves.length + 1);
    assert.ok(seen.every(([, prevented]) => prevented), JSON.stringify(seen));
});

test('every button draws its curve pixel-exact', async () => {
    const buttons = await evaluate(`document.querySelectorAll('#panel button').length`);
    assert.equal(buttons, curves.length);
    for (let i = 0; i < curves.length; ++i) {
        await click(page, `#panel button:nth-of-type(${i + 1})`);
        assert.equal(await spoken(), curves[i].title);
        assert.equal(await differing(await surfaceShot(), native.png(curves[i].name)), 0, curves[i].name);
    }
});

test('the arrows step through the panel, wrapping round', async () => {
    await press(page, 'F9', { shift: true });
    for (const [key, title] of [['ArrowRight', 'Parametric curve 1'], ['ArrowLeft', 'Polar curve 9'],
        ['ArrowLeft', 'Polar curve 8'], ['ArrowRight', 'Polar curve 9'], ['ArrowRight', 'Parametric curve 1'],
        ['ArrowRight', 'Parametric curve 2']]) {
        await press(page, key);
        assert.equal(await spoken(), title, key);
    }
});

test('the WebAssembly sweep plots every sample on the native sweep\'s pixel, for every curve', async () => {
    const swept = await evaluate(`import('./sinuvel.mjs').then((module) => module.default()).then((m) => Array.from({ length: m._sinuvel_curve_count() }, (unused, i) => {
        const [at, size] = new Uint32Array(m.HEAPU8.buffer, m._sinuvel_sweep(i), 2);
        let text = '';
        for (const byte of m.HEAPU8.subarray(at, at + size))
            text += String.fromCharCode(byte);
        return [m.UTF8ToString(m._sinuvel_name(i)), btoa(text)];
    }))`);
    assert.deepEqual(swept.map(([name]) => name), curves.map((c) => c.name));
    for (const [name, base64] of swept) {
        const web = Buffer.from(base64, 'base64');
        const pixels = readFileSync(join(scratch, `${name}.pixels`));
        assert.ok(pixels.length > 0);
        if (!web.equals(pixels)) {
            let sample = 0;
            while (sample * 8 < pixels.length && web.subarray(sample * 8, sample * 8 + 8).equals(pixels.subarray(sample * 8, sample * 8 + 8)))
                ++sample;
            assert.fail(`${name}: ${web.length / 8} samples against ${pixels.length / 8}, the first to differ is ${sample}`);
        }
    }
});

test('Ctrl+S, Download PNG, SVG and the sound give the program\'s pictures and files', async () => {
    for (const name of ['polaire-2', 'parametrique-11']) {
        await click(page, `#panel button:nth-of-type(${curves.findIndex((c) => c.name === name) + 1})`);
        const saved = await downloaded(() => press(page, 's', { control: true }));
        assert.equal(saved.name, `sinuvel-${name}.png`);
        assert.equal(await differing(saved.bytes, native.png(name)), 0);
        assert.equal(await spoken(), 'This browser has no save dialog: the picture is downloaded as PNG.');
        const png = await downloaded(() => click(page, '[data-command="downloadPng"]'));
        assert.equal(await differing(png.bytes, native.png(name)), 0);
        // 96 dpi as the program's, so that it prints at 18.5 cm, and about
        // its size.
        const density = (file) => file.subarray(file.indexOf('pHYs') + 4, file.indexOf('pHYs') + 13).toString('hex');
        assert.equal(density(png.bytes), density(native.png(name)));
        assert.equal(density(png.bytes), '00000ec400000ec401');
        assert.ok(png.bytes.length <= 1.25 * native.png(name).length, `${png.bytes.length} against ${native.png(name).length}`);
        const svg = await downloaded(() => click(page, '[data-command="downloadSvg"]'));
        assert.equal(svg.name, `sinuvel-${name}.svg`);
        assert.ok(svg.bytes.equals(native.file(name, 'svg')), `${name}.svg`);
        const wav = await downloaded(() => click(page, '[data-command="downloadSound"]'));
        assert.equal(wav.name, `sinuvel-${name}.wav`);
        assert.ok(wav.bytes.equals(native.file(name, 'wav')), `${name}.wav`);
    }
    assert.ok((await evaluate(`window.keysSeen`)).filter(([key]) => key === 's').every(([, prevented]) => prevented));
});

test('where the browser has a save dialog, Ctrl+S offers PNG, SVG or WAV and saves the kind chosen; a dialog closed says nothing', async () => {
    await press(page, 'F3', { shift: true });
    // `meanwhile`: another curve drawn while the dialog is open.
    const saved = async (name, failure = null, meanwhile = false) => evaluate(`new Promise((resolve) => {
        window.showSaveFilePicker = async (options) => {
            if (${meanwhile})
                document.getElementById('surface').dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true, cancelable: true }));
            if (${JSON.stringify(failure)})
                throw new DOMException('refused', ${JSON.stringify(failure)});
            return { name: ${JSON.stringify(name)}, createWritable: async () => ({
                write: async (blob) => { const bytes = new Uint8Array(await blob.arrayBuffer()); let text = '';
                    for (const byte of bytes) text += String.fromCharCode(byte);
                    resolve({ options: { suggestedName: options.suggestedName, types: options.types.map((t) => [t.description, t.accept]) }, base64: btoa(text) }); },
                close: async () => {} }) };
        };
        document.getElementById('surface').dispatchEvent(new KeyboardEvent('keydown', { key: 's', ctrlKey: true, bubbles: true, cancelable: true }));
        if (${JSON.stringify(failure)})
            setTimeout(() => resolve(document.getElementById('fault').textContent));
    })`);
    for (const [chosen, extension, meanwhile] of [['curve.svg', 'svg'], ['curve.WAV', 'wav'], ['curve.png', 'png'],
        ['curve.svg', 'svg', true], ['curve.png', 'png', true]]) {
        if (meanwhile)
            await press(page, 'F3', { shift: true });
        const { options, base64 } = await saved(chosen, null, meanwhile);
        assert.deepEqual(options, { suggestedName: 'sinuvel-polaire-3.png', types: [['PNG picture', { 'image/png': ['.png'] }],
            ['SVG picture', { 'image/svg+xml': ['.svg'] }], ['WAV sound', { 'audio/wav': ['.wav'] }]] });
        const bytes = Buffer.from(base64, 'base64');
        if (extension === 'png')
            assert.equal(await differing(bytes, native.png('polaire-3')), 0);
        else
            assert.ok(bytes.equals(native.file('polaire-3', extension)), chosen);
    }
    assert.equal(await saved('', 'AbortError'), '');
    assert.equal(await saved('', 'NotAllowedError'), 'The file could not be saved: refused');
    await evaluate(`window.showSaveFilePicker = undefined; document.getElementById('fault').textContent = ''`);
});

test('Ctrl+C copies the picture as PNG', async () => {
    // Chromium lets the test read the clipboard back once allowed to.
    if (browser.name === 'chromium')
        await browser.send('Browser.grantPermissions', { origin: new URL(server.url).origin,
            browserContextId: page.browserContextId, permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    await press(page, 'F2', { shift: true });
    await press(page, 'c', { control: true });
    await page.waitFor(`document.getElementById('status').textContent === 'Picture copied'`);
    // Headless Firefox reads back an empty clipboard.
    if (browser.name !== 'chromium')
        return;
    const base64 = await evaluate(`navigator.clipboard.read().then((items) => items[0].getType('image/png'))
        .then((blob) => blob.arrayBuffer()).then((buffer) => { let text = '';
            for (const byte of new Uint8Array(buffer)) text += String.fromCharCode(byte); return btoa(text); })`);
    assert.equal(await differing(Buffer.from(base64, 'base64'), native.png('polaire-2')), 0);
});

test('Ctrl+P prints the surface alone at 18.5 cm with its name and equation', async () => {
    await evaluate(`window.print = () => { window.printed = (window.printed || 0) + 1; }`);
    await press(page, 'F4', { shift: true });
    await press(page, 'p', { control: true });
    assert.equal(await evaluate(`window.printed`), 1);
    // Only Chromium can show a page the print media from outside; in
    // Firefox the page is printed, its printed look unchecked.
    if (browser.name !== 'chromium')
        return;
    await page.send('Emulation.setEmulatedMedia', { media: 'print' });
    const printed = await evaluate(`(() => {
        const svg = document.querySelector('#print svg').getBoundingClientRect();
        return { main: getComputedStyle(document.querySelector('main')).display, width: svg.width, height: svg.height,
            title: document.querySelector('#print svg title').textContent,
            caption: document.querySelector('#print figcaption').textContent };
    })()`);
    await page.send('Emulation.setEmulatedMedia', { media: '' });
    const curve = curves.find((c) => c.name === 'polaire-4');
    assert.equal(printed.main, 'none');
    assert.ok(Math.abs(printed.width - 18.5 / 2.54 * 96) < 0.01 && printed.height === printed.width, JSON.stringify(printed));
    assert.equal(printed.title, curve.title);
    assert.equal(printed.caption, curve.sentence);
});

test('Space plays the sound file\'s samples to their end; Space again, Escape and a drawing stop it', async () => {
    const playing = () => evaluate(`document.querySelector('[data-command="play"]').getAttribute('aria-pressed')`);
    await evaluate(`document.getElementById('surface').focus()`);
    const label = () => evaluate(`document.querySelector('[data-command="play"]').textContent`);
    await press(page, 'F4', { shift: true });
    assert.equal(await label(), 'Play the sound');
    await press(page, ' ');
    assert.equal(await playing(), 'true');
    assert.equal(await label(), 'Stop the sound');
    const base64 = await evaluate(`(() => {
        const left = window.played.getChannelData(0), right = window.played.getChannelData(1);
        const samples = new Int16Array(2 * left.length);
        for (let f = 0; f < left.length; ++f) {
            samples[2 * f] = Math.round(left[f] * 32768);
            samples[2 * f + 1] = Math.round(right[f] * 32768);
        }
        let text = '';
        for (const byte of new Uint8Array(samples.buffer))
            text += String.fromCharCode(byte);
        return btoa(text);
    })()`);
    assert.equal(await evaluate(`window.played.sampleRate`), 48000);
    assert.ok(Buffer.from(base64, 'base64').equals(native.file('polaire-4', 'wav').subarray(44)));
    // Left alone, it plays its 6 seconds and the control says it stopped.
    // Headless Chromium plays into an output of its own; Firefox needs the
    // machine's sound server, without which its audio clock never starts.
    if (browser.name === 'chromium')
        await page.waitFor(`document.querySelector('[data-command="play"]').getAttribute('aria-pressed') === 'false'`, 30);
    else
        await press(page, 'Escape');
    for (const [stop, options] of [[' ', {}], ['Escape', {}], ['F1', {}], ['ArrowRight', {}], ['F3', { shift: true }]]) {
        await press(page, ' ');
        assert.equal(await playing(), 'true', stop);
        await press(page, stop, options);
        assert.equal(await playing(), 'false', stop);
    }
    await click(page, '[data-command="play"]');
    assert.equal(await playing(), 'true', 'the button');
    await click(page, '[data-command="play"]');
    assert.equal(await playing(), 'false', 'the button again');
});

// Views whose surface enlarges the picture: at a whole ratio each picture
// pixel is a block of ratio x ratio device pixels; at any other, of ⌊n / 700⌋
// or ⌈n / 700⌉ across and down, n the surface's device pixels a side.
const kEnlarged = [
    { width: 760, height: 900, ratio: 2, side: 1400 },
    { width: 760, height: 900, ratio: 3, side: 2100 },
    { width: 760, height: 900, ratio: 1.5, side: 1050 },
    { width: 760, height: 900, ratio: 2.625, side: 1838 },
    // A phone's, the surface under 700 CSS pixels; with a mouse, so that
    // both browsers check it: Firefox emulates the ratio, but no finger.
    { width: 360, height: 800, ratio: 2.625 },
];

test('each surface pixel is whole device pixels: exact blocks at whole ratios, at 1.5 and 2.625 one device pixel wider at most than another', async () => {
    for (const view of kEnlarged) {
        const name = `${view.width}x${view.height}@${view.ratio}`;
        const opened = await openView(view);
        const n = await opened.evaluate(`document.getElementById('picture').width`);
        assert.ok(view.side ? n === view.side : n > 700 && n < 700 * view.ratio, `${name}: ${n}`);
        if (Number.isInteger(view.ratio)) {
            assert.equal(await differing(await surfaceShot(opened), native.png('polaire-2'), view.ratio), 0, name);
        } else {
            const sizes = [Math.floor(n / 700), Math.floor(n / 700) + 1];
            assert.deepEqual(await enlargedSizes(opened, 'polaire-2'), { across: sizes, down: sizes, faults: 0 }, name);
        }
        await closeView(opened);
    }
});

// What the browser hands a screen reader: the surface, once it has lost the
// focus it has from the start, an application named by the curve and
// described by its short sentence; each button by its curve and key,
// the live region (a status, polite by its role); axe-core finds nothing
// wrong.
async function checkHeard(target, list, expected) {
    assert.equal(await target.evaluate(`document.documentElement.lang`), expected.lang);
    await target.evaluate(`document.getElementById('surface').blur()`);
    assert.equal(await target.accessible('application', list[polar2].title), 1,
        'the surface an application named by its curve, so that a screen reader passes it its keys');
    assert.equal(await target.description('#surface'), expected.described);
    await target.evaluate(`document.getElementById('surface').focus()`);
    assert.equal(await target.evaluate(`document.getElementById('surface').tabIndex`), 0, 'focusable');
    for (let i = 0; i < list.length; ++i) {
        const heading = i < 12 ? 'Equations carthésiennes' : 'Equations polaires';
        const number = i < 12 ? i + 1 : i - 11;
        assert.equal(await target.accessible('button', `${heading} ${number}`), 1, `${heading} ${number}`);
        assert.equal(await target.description(`#panel button:nth-of-type(${i + 1})`),
            `${list[i].sentence} (${list[i].key.replace('Shift+', expected.shift)})`);
    }
    assert.equal(await target.accessible('status'), 1, 'a live region');
    assert.equal(await target.evaluate(`document.getElementById('status').textContent`), list[polar2].title);
    for (const [command, label] of Object.entries(expected.controls))
        assert.equal(await target.evaluate(`document.querySelector('[data-command="${command}"]').textContent`), label);
    // Each control named once, its key as a shortcut.
    assert.deepEqual(await target.evaluate(`[...document.querySelectorAll('#controls button')]
        .map((b) => [b.title, b.getAttribute('aria-keyshortcuts')])`),
    [['', 'Control+C'], ['', null], ['', null], ['', 'Control+P'], ['', 'Space'], ['', null]]);
    // The caption under the surface, and every command's key in the list.
    assert.equal(await target.evaluate(`document.getElementById('caption').textContent`), list[polar2].sentence);
    const keys = await target.evaluate(`(() => { const dl = document.querySelector('#keys dl');
        return { summary: document.querySelector('#keys summary').textContent,
            rows: [...dl.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling.textContent]) }; })()`);
    assert.equal(keys.summary, expected.keys);
    assert.deepEqual(keys.rows.slice(0, list.length), list.map((c) => [c.key.replace('Shift+', expected.shift), c.title]));
    assert.deepEqual(keys.rows.slice(list.length), expected.actions);
    await target.evaluate(readFileSync(axePath, 'utf8'));
    const violations = await target.evaluate(`axe.run(document).then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(', ')))`);
    assert.deepEqual(violations, []);
}

const kEnglish = { lang: 'en', shift: 'Shift+', described: 'Polar curve 2: a closed curve, symmetric about the horizontal line and under a turn of 1/7, through the centre 14 times. Space plays its sound; Enter explores it.', controls: { copy: 'Copy picture', play: 'Play the sound', downloadSound: 'Download the sound' },
    keys: 'Keys', actions: [['→', 'Next curve'], ['←', 'Previous curve'], ['Ctrl+C', 'Copy picture'],
        ['Ctrl+S', 'Save picture…'], ['Ctrl+P', 'Print…'], ['Space', 'Play the sound'], ['Esc', 'Stop the sound']] };
const kFrench = { lang: 'fr', shift: 'Maj+', described: 'Courbe polaire 2 : une courbe fermée, symétrique selon l’axe horizontal et par 1/7 de tour, passant 14 fois par le centre. Espace la fait entendre ; Entrée la parcourt.', controls: { copy: 'Copier l’image', play: 'Écouter le son', downloadSound: 'Télécharger le son' },
    keys: 'Touches', actions: [['→', 'Courbe suivante'], ['←', 'Courbe précédente'], ['Ctrl+C', 'Copier l’image'],
        ['Ctrl+S', 'Enregistrer l’image…'], ['Ctrl+P', 'Imprimer…'], ['Espace', 'Écouter le son'], ['Échap', 'Arrêter le son']] };

test('heard in the language the program would choose: English, French, German as English', async () => {
    const frenchList = curveList(french);
    for (const [languages, list, expected] of [
        ['en', curves, kEnglish],
        ['fr-FR,fr', frenchList, { ...kFrench, lang: 'fr-FR' }],
        ['de-DE,de', curves, kEnglish],
        ['de-DE,fr', frenchList, kFrench],
    ]) {
        const opened = await openPage(languages);
        await checkHeard(opened, list, expected);
        await opened.close();
    }
});

test('the panel places every heading and button where the window places them for headings of the same sizes', async () => {
    const placed = await evaluate(`(() => {
        const panel = document.getElementById('panel'), origin = panel.getBoundingClientRect();
        const rect = (e) => { const r = e.getBoundingClientRect(); return [r.x - origin.x, r.y - origin.y, r.width, r.height]; };
        const [cartesianTop, cartesianBottom, polarTop, polarBottom] = panel.querySelectorAll('.heading');
        const headings = [cartesianBottom, cartesianTop, polarTop, polarBottom];
        return { width: panel.offsetWidth, headings: headings.map(rect), buttons: [...panel.querySelectorAll('button')].map(rect),
            // The sizes the headings take, in whole pixels, as the window's labels.
            sizes: headings.map((heading) => [heading.scrollWidth, heading.offsetHeight]) };
    })()`);
    const { sizes } = placed;
    const windows = execFileSync(options.reference, ['--panel', placed.width, ...sizes.flat()].map(String)).toString()
        .trim().split('\n').map((line) => line.split(' ').map(Number));
    assert.deepEqual(placed.headings.map(([x, y]) => [x, y]), windows.slice(0, 4).map(([x, y]) => [x, y]));
    // The window's last button is its exit, which a page has not.
    assert.deepEqual(placed.buttons, windows.slice(4, 4 + curves.length));
});

test('each download holds the picture and the name of the curve shown when it was asked for, however fast the next comes', async () => {
    const asked = ['parametrique-2', 'polaire-9', 'parametrique-11'].map((name) => curves.findIndex((c) => c.name === name));
    const files = await downloadedAll(3 * asked.length, () => evaluate(`(() => {
        const down = (key, init = {}) => document.getElementById('surface')
            .dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init }));
        for (const { key, shift } of ${JSON.stringify(asked.map(curveKey))}) {
            down(key, { shiftKey: shift });
            down('s', { ctrlKey: true });
            document.querySelector('[data-command="downloadSvg"]').click();
            document.querySelector('[data-command="downloadSound"]').click();
        }
        down('F1');
    })()`));
    const byName = new Map(files.map((file) => [file.name, file.bytes]));
    assert.equal(byName.size, files.length, JSON.stringify(files.map((file) => file.name)));
    for (const i of asked) {
        const { name } = curves[i];
        assert.equal(await differing(byName.get(`sinuvel-${name}.png`), native.png(name)), 0, name);
        assert.ok(byName.get(`sinuvel-${name}.svg`).equals(native.file(name, 'svg')), `${name}.svg`);
        assert.ok(byName.get(`sinuvel-${name}.wav`).equals(native.file(name, 'wav')), `${name}.wav`);
    }
});

test('a file still being made is made once, however often it is asked for, and its object URL goes once it is downloaded', async () => {
    await press(page, 'F5');
    const before = await evaluate(`window.urlsMade`);
    const [file] = await downloadedAll(1, () => evaluate(`(() => {
        for (let i = 0; i < 5; ++i)
            document.querySelector('[data-command="downloadPng"]').click();
    })()`));
    assert.equal(await evaluate(`window.urlsMade`) - before, 1);
    assert.equal(file.name, 'sinuvel-parametrique-5.png');
    const svg = await downloaded(() => click(page, '[data-command="downloadSvg"]'));
    assert.equal(svg.name, 'sinuvel-parametrique-5.svg');
    assert.equal(await evaluate(`window.heldUrls.size`), 0);
});

const hold = (target, key, repeats) => target.hold(key, repeats);

test('a held key: Space plays once and never toggles on its repeats, an arrow steps on at each', async () => {
    await evaluate(`document.getElementById('surface').focus()`);
    await press(page, 'F1');
    for (const [key, playing, title] of [[' ', 'true', 'Parametric curve 1'], ['ArrowRight', 'false', 'Parametric curve 5']]) {
        await hold(page, key, 3);
        assert.equal(await evaluate(`document.querySelector('[data-command="play"]').getAttribute('aria-pressed')`), playing, key);
        assert.equal(await spoken(), title, key);
    }
    assert.ok((await evaluate(`window.keysSeen`)).slice(-8).every(([, prevented]) => prevented));
});

test('on plain HTTP, where the browser gives no clipboard, Ctrl+C says why it cannot copy', async () => {
    const opened = await openPage(undefined, 1, true, server.url.replace('127.0.0.1', kPlainHost));
    assert.deepEqual(await opened.evaluate(`[window.isSecureContext, 'clipboard' in navigator]`), [false, false]);
    await press(opened, 'c', { control: true });
    assert.equal(await opened.evaluate(`document.getElementById('fault').textContent`),
        'The picture could not be copied: the browser lets only a page served over HTTPS copy');
    await opened.close();
});

test('opens unscrolled, and whole, in a view shorter than the window', async () => {
    const opened = await browser.newPage({ view: { width: 1366, height: 657 } });
    pages.push(opened);
    await opened.goto(server.url);
    await opened.waitFor('document.documentElement.dataset.ready !== undefined');
    assert.deepEqual(await opened.evaluate(`[document.activeElement.id, window.scrollY,
        document.documentElement.scrollHeight > innerHeight]`), ['surface', 0, false]);
    await opened.close();
});

test('after a click on any control the surface has the focus again, so that Space plays', async () => {
    await evaluate(`window.print = () => {}`);
    for (const [control, playing] of [['#panel button:nth-of-type(3)', 'true'], ['[data-command="print"]', 'true'],
        ['[data-command="play"]', 'false']]) {
        await press(page, 'Escape');
        await click(page, control);
        assert.equal(await evaluate(`document.activeElement.id`), 'surface', control);
        await press(page, ' ');
        assert.equal(await evaluate(`document.querySelector('[data-command="play"]').getAttribute('aria-pressed')`), playing, control);
    }
    await press(page, 'Escape');
});

test('the keypad\'s arrows are left to the screen reader', async () => {
    await press(page, 'F7');
    for (const key of ['ArrowRight', 'ArrowLeft']) {
        await press(page, key, { keypad: true });
        assert.equal(await spoken(), 'Parametric curve 7', key);
        assert.deepEqual((await evaluate(`window.keysSeen`)).at(-1), [key, false], key);
    }
});

// A page in a view of `width` x `height` CSS pixels at that device pixel
// ratio, under a finger when `touch` (which only Chromium emulates: the
// views under a finger are left out in Firefox).
async function openView({ width, height, ratio, touch = false }) {
    const opened = await browser.newPage({ view: { width, height, ratio } });
    pages.push(opened);
    if (touch) {
        await opened.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: true });
        await opened.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    }
    await opened.goto(server.url);
    await opened.waitFor('document.documentElement.dataset.ready !== undefined');
    return opened;
}
const closeView = (opened) => opened.close();
const viewable = (view) => !view.touch || browser.name === 'chromium';

// Laptops, phones, and 1366 x 657 at 200 % and 400 % zoom; `whole` where
// every control, the surface and its caption are to be seen at once.
const kViews = [
    { width: 1366, height: 657, ratio: 1, whole: true },
    { width: 1280, height: 577, ratio: 1, whole: true },
    { width: 1920, height: 960, ratio: 1, whole: true },
    { width: 760, height: 900, ratio: 1.5 },
    { width: 360, height: 800, ratio: 2.625, touch: true, whole: true },
    { width: 412, height: 915, ratio: 2.625, touch: true, whole: true },
    { width: 320, height: 640, ratio: 1 },
    { width: 683, height: 328, ratio: 2 },
    { width: 341, height: 164, ratio: 4 },
];

test('every view from a phone to a laptop, zoomed too: opens unscrolled, never scrolls sideways, every target large enough', async () => {
    for (const view of kViews.filter(viewable)) {
        const name = `${view.width}x${view.height}@${view.ratio}`;
        const opened = await openView(view);
        const seen = await opened.evaluate(`(() => {
            const rect = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }; };
            const targets = [...document.querySelectorAll('button, summary')].map(rect);
            const parts = [...document.querySelectorAll('#panel button, #surface, #caption, #controls button')].map(rect);
            return { scrolled: [scrollX, scrollY], across: document.documentElement.scrollWidth - document.documentElement.clientWidth,
                width: document.documentElement.clientWidth, height: innerHeight, targets, parts };
        })()`);
        assert.deepEqual(seen.scrolled, [0, 0], name);
        assert.ok(seen.across <= 0, `${name}: ${seen.across} px to scroll sideways`);
        for (const part of seen.parts) {
            assert.ok(part.left >= 0 && part.right <= seen.width, `${name}: ${JSON.stringify(part)} out of the view's width`);
            if (view.whole)
                assert.ok(part.top >= 0 && part.bottom <= seen.height, `${name}: ${JSON.stringify(part)} out of the view`);
        }
        // At least 24 x 24, or a 24-pixel circle round its centre touching
        // no other target nor another such circle; 44 x 44 under a finger.
        const centre = (r) => [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
        const distance = (r, [x, y]) => Math.hypot(Math.max(r.left - x, 0, x - r.right), Math.max(r.top - y, 0, y - r.bottom));
        const least = view.touch ? 44 : 24;
        seen.targets.forEach((target, i) => {
            if (target.width >= least && target.height >= least)
                return;
            assert.ok(!view.touch, `${name}: a target of ${target.width} x ${target.height} under a finger`);
            for (const [j, other] of seen.targets.entries()) {
                if (j === i)
                    continue;
                const small = other.width < least || other.height < least;
                const apart = small ? Math.hypot(...centre(target).map((v, k) => v - centre(other)[k])) >= 24 : distance(other, centre(target)) >= 12;
                assert.ok(apart, `${name}: targets ${i} and ${j} too close`);
            }
        });
        await closeView(opened);
    }
});

// A shot of the view `target` shows now, and where its surface lies in it,
// in device pixels.
async function surfaceInView(target) {
    const { left, top, n } = await target.evaluate(`(() => { const r = document.getElementById('surface').getBoundingClientRect();
        return { left: Math.round(r.left * devicePixelRatio), top: Math.round(r.top * devicePixelRatio), n: document.getElementById('picture').width }; })()`);
    const view = await target.evaluate(`({ x: 0, y: 0, width: innerWidth, height: innerHeight })`);
    return [await target.screenshot(view), left, top, n];
}
// The surface's faults as `target` shows it now, against the program's
// picture of the curve.
async function scaledFaults(target, name) {
    const [shot, left, top, n] = await surfaceInView(target);
    return comparer.scaledFaults(shot, native.png(name), left, top, n);
}
// How many device pixels each picture pixel takes, as `target` shows the
// curve now.
async function enlargedSizes(target, name) {
    const [shot, left, top, n] = await surfaceInView(target);
    return comparer.enlargedSizes(shot, native.png(name), left, top, n);
}
const kNoFaults = { colours: 0, lost: 0, strays: 0 };

test('where the view has no room for 700 pixels, the surface is the largest that fits, only cream and black, no dot lost', async () => {
    for (const view of [kViews[0], kViews[4], kViews[5]].filter(viewable)) {
        const opened = await openView(view);
        const side = await opened.evaluate(`document.getElementById('picture').width`);
        assert.ok(side < 700 * view.ratio, `${view.width}: ${side}`);
        assert.deepEqual(await scaledFaults(opened, 'polaire-2'), kNoFaults, `${view.width}x${view.height}`);
        await closeView(opened);
    }
});

test('on a phone, a tap on each button draws its curve', async (t) => {
    if (browser.name !== 'chromium')
        return t.skip('only Chromium emulates a finger');
    const opened = await openView(kViews[4]);
    for (let i = 0; i < curves.length; ++i) {
        const [x, y] = await opened.evaluate(`(() => { const b = document.querySelectorAll('#panel button')[${i}];
            b.scrollIntoView({ block: 'center' }); const r = b.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
        await opened.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await opened.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await opened.waitFor(`document.getElementById('status').textContent === ${JSON.stringify(curves[i].title)}`);
        await opened.evaluate(`window.scrollTo(0, 0)`);
        assert.deepEqual(await scaledFaults(opened, curves[i].name), kNoFaults, curves[i].name);
    }
    await closeView(opened);
});

test('Tab reaches every control in the order seen: the panel, the surface, the controls, about the curve, the keys', async () => {
    // A click on the page's name: Tab goes on from there.
    await click(page, '#name');
    const reached = [];
    for (let i = 0; i < curves.length + 9; ++i) {
        await press(page, 'Tab');
        reached.push(await evaluate(`(() => { const e = document.activeElement; return e.id || e.dataset.command || e.getAttribute('aria-label') || e.tagName; })()`));
    }
    const panel = curves.map((c, i) => (i < 12 ? `Equations carthésiennes ${i + 1}` : `Equations polaires ${i - 11}`));
    assert.deepEqual(reached, [...panel, 'surface', 'copy', 'downloadPng', 'downloadSvg', 'print', 'play', 'downloadSound',
        'SUMMARY', 'SUMMARY']);
    // In the order seen: in each group, each button after the one before it,
    // below it or to its right; the polar group after the Cartesian one.
    const places = await evaluate(`[...document.querySelectorAll('#panel button')].map((b) => [b.getBoundingClientRect().x, b.getBoundingClientRect().y])`);
    const after = ([x, y], [x0, y0]) => y > y0 || x > x0;
    places.forEach((place, i) => i === 0 || i === 12 || assert.ok(after(place, places[i - 1]), `button ${i + 1}`));
    assert.ok(places[12][0] > places[11][0] || places[12][1] > places[11][1], 'the polar group');
    await evaluate(`document.getElementById('surface').focus()`);
});

test('the server answers an address that is no address with 400, and goes on serving', async () => {
    assert.equal((await fetch(`${server.url}%E0%A4%A`)).status, 400);
    assert.equal((await fetch(server.url)).status, 200);
});

// The page from a server that breaks one file, in a French browser.
const kModules = readdirSync(options.site ?? '.').filter((file) => file.endsWith('.mjs') && file !== 'boot.mjs');
const kBroken = [
    ['sinuvel.wasm', 'missing', () => null, 'n’a pas pu être chargé : 404'],
    ['sinuvel.wasm', 'truncated', (body) => body.subarray(0, body.length >> 1), /^ n’a pas pu être chargé : .+/],
    ['sinuvel.wasm', 'corrupted', (body) => Buffer.concat([Buffer.from('not wasm'), body.subarray(8)]), /^ n’a pas pu être chargé : .+/],
    ['translations.json', 'missing', () => null, 'could not be loaded: 404'],
    ['translations.json', 'not JSON', () => Buffer.from('<!DOCTYPE html>'), /^ could not be loaded: .+/],
    ...kModules.map((module) => [module, 'missing', () => null,
        module === 'texts.mjs' ? 'could not be loaded: 404' : 'n’a pas pu être chargé : 404']),
];

test('a file that fails leaves one line that names it and why, and no controls: every module, the WebAssembly, the translations', async () => {
    let broken = null;
    const failing = await serve(options.site, kPrefix, 0, { alter: (file, body) => (file === broken?.[0] ? broken[2](body) : body) });
    const frenchBrowser = await launch(browser.name, { languages: 'fr-FR,fr' });
    try {
        for (const row of kBroken) {
            broken = row;
            const [file, how, , said] = row;
            const opened = await frenchBrowser.newPage();
            await opened.goto(failing.url);
            await opened.waitFor(`document.getElementById('fault').textContent !== ''`);
            const seen = await opened.evaluate(`(() => ({ line: document.getElementById('fault').textContent,
                role: document.getElementById('fault').getAttribute('role'),
                hidden: [...document.querySelectorAll('.window, .controls')].map((e) => getComputedStyle(e).display),
                ready: document.documentElement.dataset.ready !== undefined }))()`);
            assert.ok(seen.line.startsWith(file), `${file} ${how}: ${seen.line}`);
            const reason = seen.line.slice(file.length);
            if (typeof said === 'string')
                assert.equal(reason, ` ${said}`, `${file} ${how}`);
            else
                assert.match(reason, said, `${file} ${how}`);
            assert.deepEqual([seen.role, seen.hidden, seen.ready], ['alert', ['none', 'none'], false], `${file} ${how}`);
            await opened.close();
        }
    } finally {
        await frenchBrowser.close();
        await failing.close();
    }
});

test('a rebuild under the same version reaches a page its worker keeps, from a server that lets browsers cache every file, and the open page offers it', async () => {
    const folder = mkdtempSync(join(scratch, 'site-'));
    cpSync(options.site, folder, { recursive: true });
    const cacheName = () => readFileSync(join(folder, 'sw.js'), 'utf8').match(/const CACHE = '([^']+)'/)[1];
    const caching = await serve(folder, kPrefix, 0, { cacheControl: 'max-age=3600' });
    try {
        const opened = await openPage(undefined, 1, true, caching.url);
        await opened.evaluate(`navigator.serviceWorker.ready.then(() => true)`);
        await opened.waitFor('navigator.serviceWorker.controller !== null');
        const built = cacheName();
        writeFileSync(join(folder, 'index.html'),
            readFileSync(join(folder, 'index.html'), 'utf8').replace('<title>Sinuvel</title>', '<title>Sinuvel rebuilt</title>'));
        appendFileSync(join(folder, 'page.css'), '/* rebuilt */\n');
        const files = readdirSync(folder).filter((file) => file !== 'sw.js');
        execFileSync(options.cmake, [`-DSITE=${folder}`, `-DVERSION=${built.match(/^sinuvel-(.+)-[0-9a-f]+$/)[1]}`,
            `-DFILES=${files.join(',')}`, '-P', join(here, '../../web/service_worker.cmake')]);
        const rebuilt = cacheName();
        assert.notEqual(rebuilt, built);
        assert.equal(rebuilt.replace(/-[0-9a-f]+$/, ''), built.replace(/-[0-9a-f]+$/, ''), 'the same version');
        // As the browser checks at a load, now.
        await opened.evaluate(`new Promise((resolve) => {
            navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true), { once: true });
            navigator.serviceWorker.getRegistration().then((registration) => registration.update());
        })`);
        await opened.waitFor(`navigator.serviceWorker.controller.state === 'activated'`);
        assert.deepEqual(await opened.evaluate(`caches.keys()`), [rebuilt]);
        // The open page offers the new build.
        assert.equal(await opened.evaluate(`document.getElementById('update').textContent`),
            'A new version of Sinuvel is ready.Load it');
        await opened.loaded(() => click(opened, '#update button'));
        await opened.waitFor('document.documentElement.dataset.ready !== undefined');
        assert.equal(await opened.evaluate(`document.title`), 'Sinuvel rebuilt');
        assert.ok((await opened.evaluate(`fetch('page.css').then((response) => response.text())`)).endsWith('/* rebuilt */\n'));
        await opened.close();
    } finally {
        await caching.close();
    }
});

test('installable; the service worker keeps every file of the site under the version\'s cache, and the page opens offline', async () => {
    await page.evaluate(`navigator.serviceWorker.ready.then(() => true)`);
    const kept = await evaluate(`caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)
        .then((cache) => cache.keys()).then((requests) => [name, requests.map((r) => r.url)]))))`);
    const version = readFileSync(join(options.site, 'sw.js'), 'utf8').match(/const CACHE = '([^']+)'/)[1];
    assert.match(version, /^sinuvel-\d+\.\d+-[0-9a-f]{16}$/);
    assert.deepEqual(kept.map(([name]) => name), [version]);
    const files = readdirSync(options.site).filter((file) => file !== 'sw.js');
    assert.deepEqual(kept[0][1].map((url) => url.slice(server.url.length)).sort(), ['', ...files].sort());
    // Only Chromium says whether a page installs as an app.
    if (browser.name === 'chromium') {
        const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, [], 'installable as an app');
    }
    await server.close();
    await page.reload();
    await page.waitFor('document.documentElement.dataset.ready !== undefined');
    assert.equal(await spoken(), 'Polar curve 2');
    assert.equal(await differing(await surfaceShot(), native.png('polaire-2')), 0);
});

test('no error on the console', () => {
    assert.deepEqual(pages.flatMap((opened) => opened.errors), []);
});

for (const name of Object.keys(kBrowsers)) {
    describe(name, () => {
        before(async () => {
            server = await serve(options.site, kPrefix);
            browser = await launch(name, { hosts: [kPlainHost] });
            comparer = await pictureComparer(browser);
            pages = [];
            // In the profile itself, where a page can be installed as an app.
            page = await openPage(undefined, 1, false);
            console.log(`# ${browser.version}`);
        });
        after(async () => {
            await browser?.close();
            await server?.close();
        });
        for (const { title, run } of kChecks)
            nodeTest(title, run);
    });
}

