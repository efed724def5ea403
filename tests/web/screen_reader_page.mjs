// The page in a browser with a window, for the screen reader of the
// display's desktop to read. Serves the site on 127.0.0.1 and starts the
// browser; says "blank URL" once its active window shows a blank page, from
// which the caller opens the page at URL as a user does, typing the address
// in the address bar; says "ready BROWSER VERSION" once the page has drawn.
// A line "click SELECTOR" on its standard input then clicks that element,
// as a user does, and says "clicked". Closes the browser, leaving no
// process, when its standard input ends or it is asked to stop.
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

// In the profile itself, as a user opens a page: in the browser's window
// once it is the active one, as a user's is (a browser just started on a
// busy machine may not be yet), from the address bar, where the user types
// the page's address. Opened by the browser's driver instead, the page
// takes the focus from a blank page or from the address bar, which the
// screen reader, lagging behind, may still be presenting, and it then
// reads the whole page from its top, or stays in the address bar.
const page = await browser.newPage({ ownContext: false });
await page.waitFor('document.hasFocus()');
console.log(`blank ${server.url}`);
await opened(server.url);
console.log(`ready ${browser.version}`);

// Waits until the page at `url` has drawn, across the navigation that the
// user makes to it.
async function opened(url) {
    const drawn = `location.href === ${JSON.stringify(url)} && document.documentElement.dataset.ready !== undefined`;
    for (const end = Date.now() + 120000; Date.now() < end; await new Promise((resolve) => setTimeout(resolve, 100))) {
        try {
            if (await page.evaluate(drawn))
                return;
        } catch {
            // The document went as it was asked.
        }
    }
    throw new Error(`${url} was not opened`);
}

lines.on('line', async (line) => {
    if (!line.startsWith('click '))
        return;
    await page.click(line.slice(6));
    console.log('clicked');
});
