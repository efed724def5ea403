// Either browser the page's tests run in, by name, behind one interface:
// launch(name) gives a browser with newPage({ ownContext, view }), version
// and close(); its pages have goto, reload, evaluate, waitFor,
// addInitScript, setView, press, click, screenshot, errors and close.
import { existsSync } from 'node:fs';

import { Chromium } from './chromium.mjs';
import { Firefox } from './firefox.mjs';

// Debian's builds, and what turns each one's accessibility on for a screen
// reader on the AT-SPI bus: Chromium builds its tree only when asked,
// Firefox when the desktop says assistive technologies are in use.
export const kBrowsers = {
    chromium: { driver: Chromium, executable: '/usr/bin/chromium', package: 'chromium',
        accessibility: { flags: ['--force-renderer-accessibility'], environment: { ACCESSIBILITY_ENABLED: '1' } } },
    firefox: { driver: Firefox, executable: '/usr/bin/firefox-esr', package: 'firefox-esr',
        accessibility: { flags: [], environment: { GNOME_ACCESSIBILITY: '1' } } },
};

// Why the browser cannot run here, or nothing.
export function missing(name, executable = kBrowsers[name].executable) {
    return existsSync(executable) ? undefined : `no ${name} at ${executable}: apt-get install ${kBrowsers[name].package}`;
}

// Starts the browser: headless, or in the display's X server with its
// accessibility on, for a screen reader.
export async function launch(name, { executable = kBrowsers[name].executable, accessible = false, environment = {} } = {}) {
    const { driver, accessibility } = kBrowsers[name];
    const browser = await driver.launch(executable, accessible ? accessibility.flags : [],
        { headless: !accessible, environment: { ...(accessible ? accessibility.environment : {}), ...environment } });
    browser.name = name;
    return browser;
}
