// The page in a browser with a window, for the screen reader of the
// display's desktop to read. Serves the site on 127.0.0.1 and starts the
// browser on a page of its own; says "started" once it shows it in its
// active window, and opens the page on a line "open" on its standard
// input; says "ready BROWSER VERSION" once the page has drawn. A line
// "click SELECTOR" then clicks that element, as a user does, and says
// "clicked". Closes the browser, leaving no process, when its standard
// input ends or it is asked to stop.
// The browser asks for the languages given ("fr-FR,fr"), or its own.
//
// Usage: node screen_reader_page.mjs --browser chromium|firefox --site FOLDER [--languages LIST]
import { createInterface } from 'node:readline';
import { parseArgs } from 'node:util';

import { launch, missing } from './browsers.mjs';
import { serve } from '../../web/serve.mjs';

const { values: options } = parseArgs({
    options: { browser: { type: 'string' }, site: { type: 'string' }, languages: { type: 'string' } } });
const why = missing(options.browser);
if (why) {
    console.log(`missing ${why}`);
    process.exit(77);
}
const server = await serve(options.site, '/');
const browser = await launch(options.browser, { window: true, languages: options.languages });
let closing;
const close = () => closing ??= browser.close().then(() => server.close()).then(() => process.exit(0));
process.on('SIGTERM', close);
process.stdin.on('end', close).resume();
const lines = createInterface({ input: process.stdin });

// In the profile itself, as a user opens a page: from another page of
// theirs, in the browser's window once it is the active one, as a user's
// is (a browser just started on a busy machine may not be yet). Opened from
// a blank page, the page takes the focus before the screen reader, lagging
// behind, has handled the blank page's load, and the screen reader then
// reads the whole page from its top; and Chromium moves the focus from a
// blank page left open to its address bar.
const kStart = 'data:text/html,<!doctype html><html lang="en"><title>Start</title><p>Start</p></html>';
const page = await browser.newPage({ ownContext: false, url: kStart });
await shown('document.title === "Start" && document.readyState === "complete" && document.hasFocus()');
console.log('started');
await new Promise((resolve) => lines.once('line', resolve));
await page.goto(server.url);
await page.waitFor('document.documentElement.dataset.ready !== undefined');
console.log(`ready ${browser.version}`);

// Waits until the expression holds in the page, across the loads that
// may replace its document meanwhile.
async function shown(expression) {
    for (const end = Date.now() + 60000; Date.now() < end; await new Promise((resolve) => setTimeout(resolve, 100))) {
        try {
            if (await page.evaluate(expression))
                return;
        } catch {
            // The document went as it was asked.
        }
    }
    throw new Error(`still false: ${expression}`);
}

lines.on('line', async (line) => {
    if (!line.startsWith('click '))
        return;
    await page.click(line.slice(6));
    console.log('clicked');
});
