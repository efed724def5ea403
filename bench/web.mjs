// The web page's figures in Debian's headless Chromium and Firefox ESR, from
// 127.0.0.1: each command's time from its key to the frame that shows it;
// while exploring, each key's time to its tone started and its text in the
// live region (Enter said again plays none); the cold load to the first
// picture; and the site's size gzipped.
//   node bench/web.mjs --site build-web/site [--browser chromium|firefox|both] [--runs N] [--view 360x800@2.625]
// (the view's CSS size and device pixel ratio, 760x900@1 unless told; both
// browsers unless told)
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { kBrowsers, launch, missing } from '../tests/web/browsers.mjs';
import { serve } from '../web/serve.mjs';

const { values: options } = parseArgs({
    options: { site: { type: 'string' }, browser: { type: 'string', default: 'both' }, runs: { type: 'string', default: '15' },
        view: { type: 'string', default: '760x900@1' } },
});
const runs = Number(options.runs);
const [, width, height, ratio] = options.view.match(/^(\d+)x(\d+)@([\d.]+)$/).map(Number);
const names = options.browser === 'both' ? Object.keys(kBrowsers) : [options.browser];
for (const name of names) {
    if (!kBrowsers[name])
        throw new Error(`--browser ${name}: chromium, firefox or both`);
    if (missing(name))
        throw new Error(missing(name));
}
// Firefox rounds the page's clock to the millisecond unless told not to.
const kSettings = { 'privacy.reduceTimerPrecision': false };
const kFrame = 1000 / 60;

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(1).padStart(6);
// Column headings over figures' pairs, after the first column's.
const headings = (first, width, ...names) => `${first.padEnd(width)}${names.map((name) => ` ${name.padStart(13)}`).join('')}`;
const figures = (values) => (values.length ? `${ms(median(values))} ${ms(Math.max(...values))}` : '     —      —');

// For each key, its event time; the end of the page's handler (the
// surface's, which keeps the explorer's keys from the rest of the page, or
// the page's own); the tone started and the text put in the live region,
// if any; and the task after the next frame (by then the frame holding the
// new picture or ring is painted). Shift and Ctrl, which some browsers send
// as keys of their own, left out.
const kProbe = `
    window.timings = [];
    const last = () => window.timings.at(-1);
    window.addEventListener('keydown', (event) => {
        if (['Shift', 'Control'].includes(event.key))
            return;
        const entry = { key: event.key, start: event.timeStamp };
        window.timings.push(entry);
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { entry.painted = performance.now(); };
            channel.port2.postMessage(0);
        });
    }, { capture: true });
    const handled = (event) => { if (!['Shift', 'Control'].includes(event.key)) last().handled = performance.now(); };
    window.addEventListener('keydown', handled);
    document.getElementById('surface').addEventListener('keydown', handled);
    new MutationObserver(() => { last().said ??= performance.now(); })
        .observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        last().tone ??= performance.now();
        return start.apply(this, args);
    };
    true`;

async function openPage(browser, url) {
    const page = await browser.newPage({ view: { width, height, ratio } });
    await page.goto(url);
    await page.waitFor('document.documentElement.dataset.ready !== undefined');
    return page;
}

// A key pressed, once the page has painted the frame after it.
async function press(page, [key, shift = false, control = false]) {
    const before = await page.evaluate('window.timings.length');
    await page.press(key, { shift, control });
    await page.waitFor(`window.timings.length > ${before} && window.timings.at(-1).painted !== undefined`);
    return page.evaluate('window.timings.at(-1)');
}
const label = ([key, shift, control]) => `${control ? 'Ctrl+' : ''}${shift ? 'Shift+' : ''}${key}`;

const kCommands = [
    ...Array.from({ length: 12 }, (unused, i) => [`F${i + 1}`, false]),
    ...Array.from({ length: 9 }, (unused, i) => [`F${i + 1}`, true]),
    ['ArrowRight'], ['ArrowLeft'],
    // A key the page ignores: the browser's own time from a key to the
    // next painted frame, the floor under every command.
    ['x'],
];

// While exploring, each key after the one that puts the cursor where the
// key means something; Enter first after Escape, a new cursor.
const kExploreKeys = [
    [['Enter'], ['Escape']],
    [['ArrowRight'], ['Home']],
    [['ArrowRight', true], ['Home']],
    [['ArrowRight', false, true], ['Home']],
    [['ArrowLeft'], ['End']],
    [['PageDown'], ['Home']],
    [['PageUp'], ['End']],
    [['End'], ['Home']],
    [['Home'], ['End']],
    [['Enter'], ['Home']],
];
// The curves with the most samples and the most landmarks.
const kExplored = [['parametric curve 11', ['F11']], ['polar curve 9', ['F9', true]]];

async function commands(page) {
    const rows = [];
    for (const command of kCommands) {
        const handled = [];
        const painted = [];
        for (let run = 0; run < runs; ++run) {
            // From another curve, so that each press draws.
            await press(page, [command[0] === 'F1' && !command[1] ? 'F2' : 'F1']);
            const t = await press(page, command);
            handled.push(t.handled - t.start);
            painted.push(t.painted - t.start);
        }
        rows.push({ command: label(command), handled, painted });
    }
    console.log(`Each command, ${runs} runs (ms from the key event): median and worst`);
    console.log(headings('command', 10, 'handled', 'painted'));
    for (const { command, handled, painted } of rows)
        console.log(`${command.padEnd(10)} ${figures(handled)} ${figures(painted)}`);
    const drawing = rows.filter((r) => r.command !== 'x');
    console.log(`worst key to painted frame: ${Math.max(...drawing.flatMap((r) => r.painted)).toFixed(1)} ms, against ${Math.max(...rows.at(-1).painted).toFixed(1)} ms for a key that does nothing`);
    console.log(`worst command's own time (key event to its picture on the canvas): ${Math.max(...drawing.flatMap((r) => r.handled)).toFixed(1)} ms (a 60 Hz frame is ${kFrame.toFixed(1)} ms)`);
    const medians = drawing.map((r) => median(r.handled));
    const over = drawing.filter((r) => median(r.handled) > kFrame).map((r) => r.command);
    console.log(`commands' own time, median: ${Math.min(...medians).toFixed(1)} to ${Math.max(...medians).toFixed(1)} ms; over a frame: ${over.join(', ') || 'none'}`);
}

async function exploring(page) {
    let worst = 0;
    for (const [curve, key] of kExplored) {
        await press(page, key);
        await press(page, ['Enter']);
        console.log(`Exploring ${curve}, ${runs} runs (ms from the key event; the tone started in the page's AudioContext): median and worst`);
        console.log(headings('key', 16, 'tone started', 'text said', 'handled', 'painted'));
        for (const [measured, before] of kExploreKeys) {
            const tone = [], said = [], handled = [], painted = [];
            for (let run = 0; run < runs; ++run) {
                await press(page, before);
                const t = await press(page, measured);
                if (t.said === undefined)
                    throw new Error(`${label(measured)} on ${curve}: nothing said`);
                // Enter on the cursor says its point again, without a tone.
                if (t.tone !== undefined)
                    tone.push(t.tone - t.start);
                said.push(t.said - t.start);
                handled.push(t.handled - t.start);
                painted.push(t.painted - t.start);
            }
            const first = measured[0] === 'Enter' && before[0] === 'Escape';
            console.log(`${(first ? 'Enter (new)' : label(measured)).padEnd(16)} ${figures(tone)} ${figures(said)} ${figures(handled)} ${figures(painted)}`);
            if (!first)
                worst = Math.max(worst, ...said, ...tone);
        }
        await press(page, ['Escape']);
        // The first Enter on the curve: another curve explored in between,
        // as the page keeps only the last curve explored. At once after the
        // curve is drawn, Enter finds its samples and landmarks; a second
        // later, as a user presses it who has heard the curve's title, the
        // page has found them.
        for (const [when, pause] of [['at once', 0], ['a second after it is drawn', 1000]]) {
            const tone = [], said = [];
            for (let run = 0; run < runs; ++run) {
                for (const between of [['F1'], ['Enter'], ['Escape'], key])
                    await press(page, between);
                await new Promise((resolve) => setTimeout(resolve, pause));
                const t = await press(page, ['Enter']);
                tone.push(t.tone - t.start);
                said.push(t.said - t.start);
                await press(page, ['Escape']);
            }
            console.log(`the first Enter on ${curve}, ${when}: tone started ${figures(tone)}, text said ${figures(said)}`);
        }
    }
    console.log(`worst explore key to its tone started and its text said: ${worst.toFixed(1)} ms (a 60 Hz frame is ${kFrame.toFixed(1)} ms; Enter's new cursor, its landmarks found, aside)`);
}

async function coldLoads(browser, url) {
    // Cold: a context of its own each time, so nothing is cached and no
    // service worker answers.
    const loads = [];
    for (let run = 0; run < runs; ++run) {
        const page = await openPage(browser, url);
        loads.push(await page.evaluate(`performance.getEntriesByName('sinuvel-first-picture')[0].startTime`));
        await page.close();
    }
    console.log(`cold load to the first picture, ${runs} runs: median ${median(loads).toFixed(0)} ms, worst ${Math.max(...loads).toFixed(0)} ms`);
}

const server = await serve(options.site, '/bench/site/');
try {
    for (const name of names) {
        const browser = await launch(name, { settings: kSettings });
        try {
            // A finger's coarse pointer, which changes the page's layout, is
            // left out in both: Firefox emulates none.
            console.log(`== ${browser.version}, a ${options.view} view, with a mouse (Firefox emulates no finger)`);
            await coldLoads(browser, server.url);
            const page = await openPage(browser, server.url);
            const [seen, side] = await page.evaluate(`[devicePixelRatio, document.getElementById('picture').width]`);
            if (seen !== ratio)
                console.log(`${name} cannot show the page a device pixel ratio of ${ratio}: it sees ${seen}`);
            console.log(`the surface ${side} device pixels a side, at a ratio of ${seen}`);
            await page.evaluate(kProbe);
            await commands(page);
            await exploring(page);
            await page.close();
        } finally {
            await browser.close();
        }
        console.log();
    }
} finally {
    await server.close();
}

let raw = 0;
let gzipped = 0;
for (const file of readdirSync(options.site)) {
    const bytes = readFileSync(join(options.site, file));
    const size = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzipped += size;
    if (file === 'sinuvel.wasm')
        console.log(`sinuvel.wasm: ${(bytes.length / 1024).toFixed(1)} KB, ${(size / 1024).toFixed(1)} KB gzipped`);
}
console.log(`the site: ${(raw / 1024).toFixed(1)} KB, ${(gzipped / 1024).toFixed(1)} KB gzipped, file by file (budget 128 KB)`);
