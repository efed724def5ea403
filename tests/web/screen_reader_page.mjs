// The page in a browser with a window, for the screen reader of the
// display's desktop to read: serves the site on
// 127.0.0.1, opens it, says "ready BROWSER VERSION" once the page has
// drawn, and closes the browser, leaving no process, when its standard
// input ends or it is asked to stop. A line "click SELECTOR" on its
// standard input clicks that element, as a user does, and says "clicked".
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
let page;

// In the profile itself, as a user opens a page: in the browser's window
// once it is the active one, as a user's is. A browser just started on a
// busy machine may not be yet, and the page's focus then reaches no screen
// reader.
page = await browser.newPage({ ownContext: false });
await page.waitFor('document.hasFocus()');
await page.goto(server.url);
await page.waitFor('document.documentElement.dataset.ready !== undefined');
console.log(`ready ${browser.version}`);

createInterface({ input: process.stdin }).on('line', async (line) => {
    if (!line.startsWith('click '))
        return;
    await page.click(line.slice(6));
    console.log('clicked');
});
