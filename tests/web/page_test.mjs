// The web page as its users and the browser meet it, in Debian's headless
// Chromium, the site served from a sub-path: every key and button draws its
// curve as the program's --render draws it, the WebAssembly sweep plots the
// native sweep's every pixel, the panel is placed as the window's, the
// downloads are the program's files of the curve asked for, the page is
// heard in English and in French, passes axe-core, says which of its files
// failed, and works offline once its service worker holds it, a rebuild
// reaching it. Exits 77 (skipped) when the site, Chromium or axe-core is
// missing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { Chromium } from './chromium.mjs';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const { values: options } = parseArgs({
    options: { site: { type: 'string' }, sinuvel: { type: 'string' }, reference: { type: 'string' }, chromium: { type: 'string' },
        cmake: { type: 'string' } },
});
const axePath = join(here, 'node_modules/axe-core/axe.min.js');
for (const [missing, why] of [
    [!existsSync(join(options.site ?? '', 'index.html')), `no site in ${options.site}: cmake --workflow --preset web builds it`],
    [!options.chromium || !existsSync(options.chromium), 'no Chromium: apt-get install chromium'],
    [!existsSync(axePath), `no axe-core: npm ci --prefix ${here}`],
]) {
    if (missing) {
        console.log(`tst_web skipped: ${why}`);
        process.exit(77);
    }
}

const kPrefix = '/any/sub/path/';
// A name for 127.0.0.1 that browsers do not trust as they trust the address
// itself: a page from it is as one served over plain HTTP.
const kPlainHost = 'plain.sinuvel.test';
const scratch = mkdtempSync(join(tmpdir(), 'sinuvel-web-'));
const english = { LANGUAGE: '', LC_ALL: 'C', LANG: 'C' };
const french = { LANGUAGE: 'fr', LC_ALL: '', LANG: 'fr_FR.UTF-8' };

// The program's own list: name, key and sentence of every curve, in panel
// order, in the language of `environment`.
function curveList(environment) {
    return execFileSync(options.sinuvel, ['--list'], { env: { ...process.env, ...environment } }).toString()
        .trim().split('\n').map((line) => {
            const [name, key, sentence] = line.split(/ {2,}/);
            return { name, key, sentence, title: sentence.slice(0, sentence.search(/ ?:/)) };
        });
}
const curves = curveList(english);
const polar2 = curves.findIndex((c) => c.name === 'polaire-2');

const nativePng = (name) => execFileSync(options.sinuvel, ['--render', name, '--output', '-'],
    { env: { ...process.env, ...english } });
// The file the command line writes for the curve: its SVG, its sound.
function nativeFile(name, extension) {
    const path = join(scratch, `${name}-native.${extension}`);
    execFileSync(options.sinuvel, ['--render', name, '--output', path], { env: { ...process.env, ...english } });
    return readFileSync(path);
}
execFileSync(options.reference, [scratch]);

// CDP key events for the keys the page knows.
const kKeyCodes = { ArrowRight: 39, ArrowLeft: 37, ' ': 32, Escape: 27, c: 67, s: 83, p: 80 };
async function press(page, key, { shift = false, control = false } = {}) {
    const vk = /^F\d+$/.test(key) ? 111 + Number(key.slice(1)) : kKeyCodes[key];
    const code = /^F\d+$|^Arrow|^Escape$/.test(key) ? key : key === ' ' ? 'Space' : `Key${key.toUpperCase()}`;
    const modifiers = (shift ? 8 : 0) | (control ? 2 : 0);
    for (const type of ['rawKeyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: vk, modifiers });
}
const curveKey = (i) => ({ key: `F${curves[i].key.replace('Shift+F', '').replace('F', '')}`, shift: curves[i].key.startsWith('Shift+') });

async function click(page, selector) {
    const [x, y] = await page.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)})
        .getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
    for (const type of ['mousePressed', 'mouseReleased'])
        await page.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
}

let browser;
let server;
let page;
let decoder;
const consoleErrors = [];

// Decodes PNG files in the browser, and compares two pictures pixel by
// pixel: `shot` may show each of `reference`'s pixels as scale x scale.
const kDecoderScript = `
    window.decode = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    window.differing = async (shot, reference, scale) => {
        const a = await decode(shot), b = await decode(reference);
        if (a.width !== b.width * scale || a.height !== b.height * scale)
            return 'sizes ' + a.width + 'x' + a.height + ' and ' + b.width + 'x' + b.height;
        let count = 0;
        for (let y = 0; y < a.height; ++y)
            for (let x = 0; x < a.width; ++x) {
                const i = 4 * (y * a.width + x), j = 4 * (Math.floor(y / scale) * b.width + Math.floor(x / scale));
                if (a.data[i] !== b.data[j] || a.data[i + 1] !== b.data[j + 1] || a.data[i + 2] !== b.data[j + 2])
                    ++count;
            }
        return count;
    };
    window.colours = async (shot) => {
        const a = await decode(shot), seen = new Set();
        for (let i = 0; i < a.data.length; i += 4)
            seen.add((a.data[i] << 16 | a.data[i + 1] << 8 | a.data[i + 2]).toString(16).padStart(6, '0'));
        return [...seen].sort();
    };`;

async function differing(shot, reference, scale = 1) {
    return decoder.evaluate(`differing(${JSON.stringify(shot.toString('base64'))}, ${JSON.stringify(reference.toString('base64'))}, ${scale})`);
}

async function surfaceShot(target = page) {
    const clip = await target.evaluate(`(() => { const r = document.getElementById('surface').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height, scale: 1 }; })()`);
    const { data } = await target.send('Page.captureScreenshot', { format: 'png', clip });
    return Buffer.from(data, 'base64');
}

async function openPage(acceptLanguage, ratio = 1, ownContext = true, url = server.url) {
    const opened = await browser.newPage({ ownContext });
    for (const [event, error] of [
        ['Runtime.consoleAPICalled', (p) => (p.type === 'error' || p.type === 'assert') && p.args.map((a) => a.value ?? a.description).join(' ')],
        ['Runtime.exceptionThrown', (p) => p.exceptionDetails.exception?.description ?? p.exceptionDetails.text],
        ['Log.entryAdded', (p) => p.entry.level === 'error' && `${p.entry.text} ${p.entry.url ?? ''}`],
    ]) {
        opened.on(event, (params) => {
            const text = error(params);
            if (text)
                consoleErrors.push(text);
        });
    }
    await opened.send('Runtime.enable');
    await opened.send('Log.enable');
    await opened.send('Emulation.setDeviceMetricsOverride', { width: 760, height: 900, deviceScaleFactor: ratio, mobile: false });
    await opened.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    if (acceptLanguage)
        await opened.send('Emulation.setUserAgentOverride', { userAgent: 'Mozilla/5.0 Chromium', acceptLanguage });
    // Whether the page kept each key from the browser, seen after its own
    // handler.
    await opened.send('Page.addScriptToEvaluateOnNewDocument', {
        source: `window.addEventListener('keydown', (e) => (window.keysSeen = window.keysSeen || []).push([e.key, e.defaultPrevented]));
            // The last sound started, to compare with the WAV file.
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
                window.played = this.buffer;
                return start.apply(this, args);
            };
            // The object URLs still held, and the PNG files begun.
            window.heldUrls = new Set();
            const create = URL.createObjectURL, revoke = URL.revokeObjectURL;
            URL.createObjectURL = (blob) => { const url = create(blob); heldUrls.add(url); return url; };
            URL.revokeObjectURL = (url) => { heldUrls.delete(url); revoke(url); };
            window.pngsBegun = 0;
            const toBlob = HTMLCanvasElement.prototype.toBlob;
            HTMLCanvasElement.prototype.toBlob = function (...args) { ++pngsBegun; return toBlob.apply(this, args); };`,
    });
    await opened.goto(url);
    await opened.waitFor('document.documentElement.dataset.ready !== undefined');
    return opened;
}

const evaluate = (expression) => page.evaluate(expression);
const spoken = () => evaluate(`document.getElementById('status').textContent`);

// Every download that `run` starts, `count` of them, by the names they were
// offered under, in the order they began.
async function downloadedAll(count, run) {
    const folder = mkdtempSync(join(scratch, 'downloads-'));
    await browser.send('Browser.setDownloadBehavior',
        { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true, browserContextId: page.browserContextId });
    const begun = [];
    const ended = new Set();
    const done = new Promise((resolve, reject) => {
        const offBegin = browser.on('Browser.downloadWillBegin', (p) => begun.push(p));
        const off = browser.on('Browser.downloadProgress', (p) => {
            if (p.state === 'canceled')
                reject(new Error(`a download was cancelled after ${ended.size}`));
            if (p.state === 'completed' && ended.add(p.guid).size === count) {
                off();
                offBegin();
                resolve();
            }
        });
    });
    await run();
    await done;
    return begun.map(({ guid, suggestedFilename }) => ({ name: suggestedFilename, bytes: readFileSync(join(folder, guid)) }));
}

const downloaded = async (run) => (await downloadedAll(1, run))[0];

before(async () => {
    server = await serve(options.site, kPrefix);
    browser = await Chromium.launch(options.chromium, [`--host-resolver-rules=MAP ${kPlainHost} 127.0.0.1`]);
    decoder = await browser.newPage();
    await decoder.evaluate(kDecoderScript);
    // In the profile itself, where a page can be installed as an app.
    page = await openPage(undefined, 1, false);
});

after(async () => {
    await browser?.close();
    await server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

test('opens on polar curve 2, drawn, with the surface focused and its focus ring around it', async () => {
    assert.equal(await evaluate(`document.activeElement.id`), 'surface');
    assert.equal(await spoken(), 'Polar curve 2');
    assert.equal(await differing(await surfaceShot(), nativePng('polaire-2')), 0);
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
        assert.equal(await evaluate(`document.getElementById('surface').getAttribute('aria-label')`), curves[i].title);
        assert.equal(await differing(await surfaceShot(), nativePng(curves[i].name)), 0, curves[i].name);
    }
    const seen = await evaluate(`window.keysSeen`);
    assert.equal(seen.length, curves.length);
    assert.ok(seen.every(([, prevented]) => prevented), JSON.stringify(seen));
});

test('every button draws its curve pixel-exact', async () => {
    const buttons = await evaluate(`document.querySelectorAll('#panel button').length`);
    assert.equal(buttons, curves.length);
    for (let i = 0; i < curves.length; ++i) {
        await click(page, `#panel button:nth-of-type(${i + 1})`);
        assert.equal(await spoken(), curves[i].title);
        assert.equal(await differing(await surfaceShot(), nativePng(curves[i].name)), 0, curves[i].name);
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
        const native = readFileSync(join(scratch, `${name}.pixels`));
        assert.ok(native.length > 0);
        if (!web.equals(native)) {
            let sample = 0;
            while (sample * 8 < native.length && web.subarray(sample * 8, sample * 8 + 8).equals(native.subarray(sample * 8, sample * 8 + 8)))
                ++sample;
            assert.fail(`${name}: ${web.length / 8} samples against ${native.length / 8}, the first to differ is ${sample}`);
        }
    }
});

test('Ctrl+S, Download PNG, SVG and the sound give the program\'s pictures and files', async () => {
    for (const name of ['polaire-2', 'parametrique-11']) {
        await click(page, `#panel button:nth-of-type(${curves.findIndex((c) => c.name === name) + 1})`);
        const saved = await downloaded(() => press(page, 's', { control: true }));
        assert.equal(saved.name, `sinuvel-${name}.png`);
        assert.equal(await differing(saved.bytes, nativePng(name)), 0);
        const png = await downloaded(() => click(page, '[data-command="downloadPng"]'));
        assert.equal(await differing(png.bytes, nativePng(name)), 0);
        const svg = await downloaded(() => click(page, '[data-command="downloadSvg"]'));
        assert.equal(svg.name, `sinuvel-${name}.svg`);
        assert.ok(svg.bytes.equals(nativeFile(name, 'svg')), `${name}.svg`);
        const wav = await downloaded(() => click(page, '[data-command="downloadSound"]'));
        assert.equal(wav.name, `sinuvel-${name}.wav`);
        assert.ok(wav.bytes.equals(nativeFile(name, 'wav')), `${name}.wav`);
    }
    assert.ok((await evaluate(`window.keysSeen`)).filter(([key]) => key === 's').every(([, prevented]) => prevented));
});

test('Ctrl+C copies the picture as PNG', async () => {
    const origin = new URL(server.url).origin;
    await browser.send('Browser.grantPermissions', { origin, browserContextId: page.browserContextId,
        permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
    await press(page, 'F2', { shift: true });
    await press(page, 'c', { control: true });
    await page.waitFor(`document.getElementById('status').textContent === 'Picture copied'`);
    const base64 = await evaluate(`navigator.clipboard.read().then((items) => items[0].getType('image/png'))
        .then((blob) => blob.arrayBuffer()).then((buffer) => { let text = '';
            for (const byte of new Uint8Array(buffer)) text += String.fromCharCode(byte); return btoa(text); })`);
    assert.equal(await differing(Buffer.from(base64, 'base64'), nativePng('polaire-2')), 0);
});

test('Ctrl+P prints the surface alone at 18.5 cm with its name and equation', async () => {
    await evaluate(`window.print = () => { window.printed = (window.printed || 0) + 1; }`);
    await press(page, 'F4', { shift: true });
    await press(page, 'p', { control: true });
    assert.equal(await evaluate(`window.printed`), 1);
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
    await press(page, 'F4', { shift: true });
    await press(page, ' ');
    assert.equal(await playing(), 'true');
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
    assert.ok(Buffer.from(base64, 'base64').equals(nativeFile('polaire-4', 'wav').subarray(44)));
    // Left alone, it plays its 6 seconds and the control says it stopped.
    await page.waitFor(`document.querySelector('[data-command="play"]').getAttribute('aria-pressed') === 'false'`, 30);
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

test('each surface pixel is whole device pixels: 2 x 2 blocks at a ratio of 2, only cream and black at 1.5', async () => {
    for (const [ratio, side] of [[2, 1400], [1.5, 1050]]) {
        const opened = await openPage(undefined, ratio);
        assert.equal(await opened.evaluate(`document.getElementById('surface').width`), side);
        const shot = await surfaceShot(opened);
        if (ratio === 2)
            assert.equal(await differing(shot, nativePng('polaire-2'), 2), 0);
        else
            assert.deepEqual(await decoder.evaluate(`colours(${JSON.stringify(shot.toString('base64'))})`), ['000000', 'fffbf0']);
        await browser.send('Target.closeTarget', { targetId: opened.targetId });
    }
});

// What the browser hands a screen reader: the surface an image named by the
// curve and described by its short sentence, each button by its curve and key,
// the live region; axe-core finds nothing wrong.
async function checkHeard(target, list, expected) {
    assert.equal(await target.evaluate(`document.documentElement.lang`), expected.lang);
    const { nodes } = await target.send('Accessibility.getFullAXTree');
    const value = (property) => property?.value ?? '';
    const image = nodes.find((n) => value(n.role) === 'image' && value(n.name) === list[polar2].title);
    assert.ok(image, 'the surface is an image named by its curve');
    assert.equal(value(image.description), expected.described);
    assert.ok(image.properties.some((p) => p.name === 'focusable' && p.value.value));
    for (let i = 0; i < list.length; ++i) {
        const heading = i < 12 ? 'Equations carthésiennes' : 'Equations polaires';
        const number = i < 12 ? i + 1 : i - 11;
        const button = nodes.find((n) => value(n.role) === 'button' && value(n.name) === `${heading} ${number}`);
        assert.ok(button, `${heading} ${number}`);
        assert.equal(value(button.description), `${list[i].sentence} (${list[i].key.replace('Shift+', expected.shift)})`);
    }
    const status = nodes.find((n) => value(n.role) === 'status');
    assert.ok(status?.properties.some((p) => p.name === 'live' && p.value.value === 'polite'), 'a polite live region');
    assert.equal(await target.evaluate(`document.getElementById('status').textContent`), list[polar2].title);
    for (const [command, label] of Object.entries(expected.controls))
        assert.equal(await target.evaluate(`document.querySelector('[data-command="${command}"]').textContent`), label);
    await target.evaluate(readFileSync(axePath, 'utf8'));
    const violations = await target.evaluate(`axe.run(document).then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target).join(', ')))`);
    assert.deepEqual(violations, []);
}

const kEnglish = { lang: 'en', shift: 'Shift+', described: 'Polar curve 2: a closed curve, symmetric about the horizontal line and under a turn of 1/7, through the centre 14 times. Space plays its sound.', controls: { copy: 'Copy picture', play: 'Play the sound', downloadSound: 'Download the sound' } };
const kFrench = { lang: 'fr', shift: 'Maj+', described: 'Courbe polaire 2 : une courbe fermée, symétrique selon l’axe horizontal et par 1/7 de tour, passant 14 fois par le centre. Espace la fait entendre.', controls: { copy: 'Copier l’image', play: 'Écouter le son', downloadSound: 'Télécharger le son' } };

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
        await browser.send('Target.closeTarget', { targetId: opened.targetId });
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
        assert.equal(await differing(byName.get(`sinuvel-${name}.png`), nativePng(name)), 0, name);
        assert.ok(byName.get(`sinuvel-${name}.svg`).equals(nativeFile(name, 'svg')), `${name}.svg`);
        assert.ok(byName.get(`sinuvel-${name}.wav`).equals(nativeFile(name, 'wav')), `${name}.wav`);
    }
});

test('a file still being made is made once, however often it is asked for, and its object URL goes once it is downloaded', async () => {
    await press(page, 'F5');
    const [file] = await downloadedAll(1, async () => {
        const begun = await evaluate(`(() => {
            const before = window.pngsBegun;
            for (let i = 0; i < 5; ++i)
                document.querySelector('[data-command="downloadPng"]').click();
            return window.pngsBegun - before;
        })()`);
        assert.equal(begun, 1);
    });
    assert.equal(file.name, 'sinuvel-parametrique-5.png');
    const svg = await downloaded(() => click(page, '[data-command="downloadSvg"]'));
    assert.equal(svg.name, 'sinuvel-parametrique-5.svg');
    assert.equal(await evaluate(`window.heldUrls.size`), 0);
});

// A key held down: one press, then the browser's repeats.
async function hold(target, key, repeats) {
    const code = key === ' ' ? 'Space' : key;
    const vk = key === ' ' ? 32 : kKeyCodes[key];
    for (let i = 0; i <= repeats; ++i)
        await target.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code, windowsVirtualKeyCode: vk, autoRepeat: i > 0 });
    await target.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: vk });
}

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
    await browser.send('Target.closeTarget', { targetId: opened.targetId });
});

test('opens unscrolled in a view shorter than the page', async () => {
    const opened = await browser.newPage();
    await opened.send('Emulation.setDeviceMetricsOverride', { width: 1366, height: 657, deviceScaleFactor: 1, mobile: false });
    await opened.goto(server.url);
    await opened.waitFor('document.documentElement.dataset.ready !== undefined');
    assert.deepEqual(await opened.evaluate(`[document.activeElement.id, window.scrollY,
        document.documentElement.scrollHeight > innerHeight]`), ['surface', 0, true]);
    await browser.send('Target.disposeBrowserContext', { browserContextId: opened.browserContextId });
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
    for (const [key, code, vk] of [['ArrowRight', 'Numpad6', 39], ['ArrowLeft', 'Numpad4', 37]]) {
        for (const type of ['rawKeyDown', 'keyUp'])
            await page.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: vk, isKeypad: true });
        assert.equal(await spoken(), 'Parametric curve 7', code);
        assert.deepEqual((await evaluate(`window.keysSeen`)).at(-1), [key, false], code);
    }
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
    try {
        for (const row of kBroken) {
            broken = row;
            const [file, how, , said] = row;
            const opened = await browser.newPage();
            await opened.send('Emulation.setUserAgentOverride', { userAgent: 'Mozilla/5.0 Chromium', acceptLanguage: 'fr-FR,fr' });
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
            await browser.send('Target.disposeBrowserContext', { browserContextId: opened.browserContextId });
        }
    } finally {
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
        const loaded = new Promise((resolve) => {
            const off = opened.on('Page.loadEventFired', () => { off(); resolve(); });
        });
        await click(opened, '#update button');
        await loaded;
        await opened.waitFor('document.documentElement.dataset.ready !== undefined');
        assert.equal(await opened.evaluate(`document.title`), 'Sinuvel rebuilt');
        assert.ok((await opened.evaluate(`fetch('page.css').then((response) => response.text())`)).endsWith('/* rebuilt */\n'));
        await browser.send('Target.closeTarget', { targetId: opened.targetId });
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
    const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'installable as an app');
    await server.close();
    await page.reload();
    await page.waitFor('document.documentElement.dataset.ready !== undefined');
    assert.equal(await spoken(), 'Polar curve 2');
    assert.equal(await differing(await surfaceShot(), nativePng('polaire-2')), 0);
});

test('no error on the console', () => {
    assert.deepEqual(consoleErrors, []);
});
