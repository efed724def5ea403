// Either browser the page's tests run in, by name, behind one interface:
// launch(name, { languages, window, hosts }) gives a browser with
// newPage({ ownContext, view, url }), version and close(); its pages have goto,
// reload, loaded, evaluate, waitFor, addInitScript, setView, press, hold,
// click, screenshot, download, downloads, accessible, description, errors
// and close.
import { existsSync } from 'node:fs';

import { Chromium } from './chromium.mjs';
import { Firefox } from './firefox.mjs';

// Debian's builds.
export const kBrowsers = {
    chromium: { driver: Chromium, executable: '/usr/bin/chromium', package: 'chromium' },
    firefox: { driver: Firefox, executable: '/usr/bin/firefox-esr', package: 'firefox-esr' },
};

// Why the browser cannot run here, or nothing.
export function missing(name, executable = kBrowsers[name].executable) {
    return existsSync(executable) ? undefined : `no ${name} at ${executable}: apt-get install ${kBrowsers[name].package}`;
}

// Starts the browser: headless, or with a window in the display's X
// server. There, both turn their accessibility on by themselves when the
// desktop's AT-SPI bus says that a screen reader runs, as Orca does: for a
// screen reader's tests, nothing forces it, as nothing does for a user.
// `languages` are those its pages ask for, "fr-FR,fr" say; `hosts` are
// names it finds at 127.0.0.1, which it does not trust as it trusts the
// address itself; `settings` are Firefox's own (about:config), which
// Chromium has not.
export async function launch(name, { executable = kBrowsers[name].executable, window = false, languages, hosts, settings } = {}) {
    const browser = await kBrowsers[name].driver.launch(executable, [], { headless: !window, languages, hosts, settings });
    browser.name = name;
    return browser;
}
