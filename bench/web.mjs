// The web page's figures in Debian's headless Chromium, from 127.0.0.1:
// each command's time from its key to the frame that shows it, the cold load
// to the first picture, and the site's size gzipped.
//   node bench/web.mjs --site build-web/site --chromium /usr/bin/chromium [--runs N] [--view 360x800@2.625]
// (the view's CSS size and device pixel ratio, 760x900@1 unless told)
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

import { Chromium } from '../tests/web/chromium.mjs';
import { serve } from '../web/serve.mjs';

const { values: options } = parseArgs({
    options: { site: { type: 'string' }, chromium: { type: 'string', default: '/usr/bin/chromium' }, runs: { type: 'string', default: '15' },
        view: { type: 'string', default: '760x900@1' } },
});
const runs = Number(options.runs);
const [, viewWidth, viewHeight, viewRatio] = options.view.match(/^(\d+)x(\d+)@([\d.]+)$/).map(Number);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => value.toFixed(1).padStart(6);

// Each key's event time, the end of the page's handler and the task after
// the next frame (by then the frame holding the new picture is painted).
const kProbe = `
    window.timings = [];
    window.addEventListener('keydown', (event) => {
        const entry = { key: event.key, start: event.timeStamp, handled: performance.now() };
        window.timings.push(entry);
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { entry.painted = performance.now(); };
            channel.port2.postMessage(0);
        });
    });`;

async function openPage(browser, url) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', { width: viewWidth, height: viewHeight, deviceScaleFactor: viewRatio, mobile: false });
    await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    await page.goto(url);
    await page.waitFor('document.documentElement.dataset.ready !== undefined');
    return page;
}

async function press(page, key, shift) {
    const code = key.startsWith('F') ? 111 + Number(key.slice(1)) : { ArrowRight: 39, ArrowLeft: 37, x: 88 }[key];
    for (const type of ['rawKeyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code, modifiers: shift ? 8 : 0 });
    await page.waitFor('window.timings.at(-1).painted !== undefined');
}

const server = await serve(options.site, '/bench/site/');
const browser = await Chromium.launch(options.chromium);
try {
    // Cold: a context of its own each time, so nothing is cached and no
    // service worker answers.
    const loads = [];
    for (let run = 0; run < runs; ++run) {
        const page = await openPage(browser, server.url);
        loads.push(await page.evaluate(`performance.getEntriesByName('sinuvel-first-picture')[0].startTime`));
        await browser.send('Target.disposeBrowserContext', { browserContextId: page.browserContextId });
    }

    const page = await openPage(browser, server.url);
    await page.evaluate(kProbe);
    const commands = [
        ...Array.from({ length: 12 }, (unused, i) => [`F${i + 1}`, false]),
        ...Array.from({ length: 9 }, (unused, i) => [`F${i + 1}`, true]),
        ['ArrowRight', false], ['ArrowLeft', false],
        // A key the page ignores: the browser's own time from a key to the
        // next painted frame, the floor under every command.
        ['x', false],
    ];
    const rows = [];
    for (const [key, shift] of commands) {
        const handled = [];
        const painted = [];
        for (let run = 0; run < runs; ++run) {
            // From another curve, so that each press draws.
            await press(page, key === 'F1' && !shift ? 'F2' : 'F1', false);
            await press(page, key, shift);
            const t = await page.evaluate('window.timings.at(-1)');
            handled.push(t.handled - t.start);
            painted.push(t.painted - t.start);
        }
        rows.push({ command: `${shift ? 'Shift+' : ''}${key}`, handled, painted });
    }

    console.log(`In a ${options.view} view: the surface ${await page.evaluate(`document.getElementById('surface').width`)} device pixels a side`);
    console.log(`Each command in the page, ${runs} runs (ms from the key event): median and worst`);
    console.log('command       handled       painted');
    for (const { command, handled, painted } of rows)
        console.log(`${command.padEnd(10)} ${ms(median(handled))} ${ms(Math.max(...handled))} ${ms(median(painted))} ${ms(Math.max(...painted))}`);
    const commandRows = rows.filter((r) => r.command !== 'x');
    const worst = Math.max(...commandRows.flatMap((r) => r.painted));
    const worstHandled = Math.max(...commandRows.flatMap((r) => r.handled));
    console.log(`worst key to painted frame: ${worst.toFixed(1)} ms, against ${Math.max(...rows.at(-1).painted).toFixed(1)} ms for a key that does nothing`);
    console.log(`worst command's own time (key event to its picture on the canvas): ${worstHandled.toFixed(1)} ms (a 60 Hz frame is 16.7 ms)`);
    console.log(`cold load to the first picture, ${runs} runs: median ${median(loads).toFixed(0)} ms, worst ${Math.max(...loads).toFixed(0)} ms`);

    let raw = 0;
    let gzipped = 0;
    for (const file of readdirSync(options.site)) {
        const bytes = readFileSync(join(options.site, file));
        const size = gzipSync(bytes, { level: 9 }).length;
        raw += statSync(join(options.site, file)).size;
        gzipped += size;
        if (file === 'sinuvel.wasm')
            console.log(`sinuvel.wasm: ${(bytes.length / 1024).toFixed(1)} KB, ${(size / 1024).toFixed(1)} KB gzipped`);
    }
    console.log(`the site: ${(raw / 1024).toFixed(1)} KB, ${(gzipped / 1024).toFixed(1)} KB gzipped, file by file`);
} finally {
    await browser.close();
    await server.close();
}
