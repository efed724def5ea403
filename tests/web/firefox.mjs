// Debian's Firefox ESR, driven over WebDriver BiDi: the browser listens on
// a WebSocket (--remote-debugging-port=0 picks a free port and prints its
// address on standard error), the ws package speaks it. Pages offer what
// chromium.mjs's do: goto, evaluate, waitFor, press, click, screenshot,
// setView, download, accessible, the console's errors, close; what they do
// alike is driver.mjs's.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import WebSocket from 'ws';

import { BrowserPage, BrowserProcess } from './driver.mjs';

// WebDriver's code points for the keys the page knows; a letter is itself.
const kKeys = {
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Escape: '\uE00C',
    Enter: '\uE007', Tab: '\uE004', ' ': '\uE00D', Shift: '\uE008', Control: '\uE009',
    Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
    ...Object.fromEntries(Array.from({ length: 12 }, (unused, i) => [`F${i + 1}`, String.fromCharCode(0xE031 + i)])),
};
// The keypad's keys that stand for an arrow while Num Lock is off.
const kKeypadKeys = { ArrowLeft: '\uE058', ArrowUp: '\uE059', ArrowRight: '\uE05A', ArrowDown: '\uE05B' };

// The profile's settings: a browser that starts quietly, asks nothing and
// reaches no network of its own. The remote agent adds its own set of such
// settings at start.
const kPreferences = {
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.aboutwelcome.enabled': false,
    'datareporting.policy.dataSubmissionEnabled': false,
    'app.update.disabledForTesting': true,
    'services.settings.server': 'data:,',
};

// A JavaScript value from WebDriver BiDi's description of it; a function,
// a node or a window has none, as in a JSON copy.
function valueOf(remote) {
    switch (remote.type) {
    case 'undefined': return undefined;
    case 'null': return null;
    case 'string': case 'boolean': return remote.value;
    case 'number': return typeof remote.value === 'number' ? remote.value : Number(remote.value);
    case 'bigint': return BigInt(remote.value);
    case 'array': case 'set': return remote.value.map(valueOf);
    case 'object': case 'map':
        return Object.fromEntries(remote.value.map(([key, value]) =>
            [typeof key === 'string' ? key : valueOf(key), valueOf(value)]));
    case 'date': case 'regexp': return remote.value;
    default: return undefined;
    }
}

class Page extends BrowserPage {
    loadEvent = 'browsingContext.load';

    constructor(browser, context, userContext) {
        super();
        this.browser = browser;
        this.context = context;
        this.userContext = userContext;
        this.errors = [];
    }

    send(method, params = {}) {
        return this.browser.send(method, params);
    }

    on(method, run) {
        return this.browser.on(method, (params) => {
            if ((params.context ?? params.source?.context) === this.context)
                run(params);
        });
    }

    // The value of a JavaScript expression in the page, awaited.
    async evaluate(expression) {
        const result = await this.send('script.evaluate', {
            expression, target: { context: this.context }, awaitPromise: true, resultOwnership: 'none',
            serializationOptions: { maxObjectDepth: null },
        });
        if (result.type === 'exception')
            throw new Error(`${expression}: ${result.exceptionDetails.text}`);
        return valueOf(result.result);
    }

    // Loads the address and waits for its load event.
    async goto(url) {
        await this.send('browsingContext.navigate', { context: this.context, url, wait: 'complete' });
    }

    async reload() {
        await this.send('browsingContext.reload', { context: this.context, wait: 'complete' });
    }

    // Runs before any script of each document the page loads from now on.
    async addInitScript(source) {
        await this.send('script.addPreloadScript', { functionDeclaration: `() => { ${source} }`, contexts: [this.context] });
    }

    // The view's size in CSS pixels and its device pixel ratio.
    async setView({ width, height, ratio = 1 }) {
        await this.send('browsingContext.setViewport',
            { context: this.context, viewport: { width, height }, devicePixelRatio: ratio });
    }

    // A key pressed and released, with Shift or Ctrl held around it; an
    // arrow on the keypad, if asked. Shift and Ctrl reach the page as keys
    // of their own.
    async press(key, { shift = false, control = false, keypad = false } = {}) {
        const held = [...(shift ? [kKeys.Shift] : []), ...(control ? [kKeys.Control] : [])];
        const value = (keypad ? kKeypadKeys[key] : kKeys[key]) ?? key;
        await this.keys([...held.map((k) => ({ type: 'keyDown', value: k })), { type: 'keyDown', value },
            { type: 'keyUp', value }, ...held.reverse().map((k) => ({ type: 'keyUp', value: k }))]);
    }

    // A key held down: one press, then `repeats` repeats, as WebDriver
    // makes of a key pressed again while down.
    async hold(key, repeats) {
        const value = kKeys[key] ?? key;
        await this.keys([...Array.from({ length: repeats + 1 }, () => ({ type: 'keyDown', value })), { type: 'keyUp', value }]);
    }

    async keys(actions) {
        await this.send('input.performActions', { context: this.context, actions: [{ type: 'key', id: 'keyboard', actions }] });
    }

    // A left click at the view's point, rounded to whole CSS pixels as
    // WebDriver asks.
    async clickAt(x, y) {
        await this.send('input.performActions', { context: this.context, actions: [{
            type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
        }] });
    }

    // A PNG of the view's rectangle in CSS pixels, in device pixels.
    async screenshot({ x, y, width, height }) {
        const { data } = await this.send('browsingContext.captureScreenshot', {
            context: this.context, origin: 'viewport', format: { type: 'image/png' },
            clip: { type: 'box', x, y, width, height },
        });
        return Buffer.from(data, 'base64');
    }

    // How many of the page's accessible objects have the role ("image",
    // "button", "status") and, if given, the name.
    async accessible(role, name) {
        const { nodes } = await this.send('browsingContext.locateNodes', { context: this.context,
            locator: { type: 'accessibility', value: { role, ...(name === undefined ? {} : { name }) } } });
        return nodes.length;
    }

    // The accessible description of the element the selector finds. WebDriver
    // BiDi gives no description: this is what Firefox makes it of, the
    // element's aria-description, else its title.
    async description(selector) {
        return this.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
            return e.getAttribute('aria-description') ?? e.title; })()`);
    }

    // The files that `run` makes the page download, `count` of them: their
    // names and bytes, in the order they ended.
    async downloads(count, run) {
        const folder = mkdtempSync(join(this.browser.profile, 'download-'));
        await this.send('browser.setDownloadBehavior', { downloadBehavior: { type: 'allowed', destinationFolder: folder },
            ...(this.userContext ? { userContexts: [this.userContext] } : {}) });
        const paths = [];
        let off;
        const done = new Promise((resolve, reject) => {
            off = this.on('browsingContext.downloadEnd', (end) => {
                if (end.status !== 'complete')
                    reject(new Error(`download ${end.status}: ${end.url}`));
                else if (paths.push(end.filepath) === count)
                    resolve();
            });
        });
        try {
            await run();
            await done;
        } finally {
            off();
        }
        return paths.map((path) => ({ name: basename(path), bytes: readFileSync(path) }));
    }

    async close() {
        await this.send('browsingContext.close', { context: this.context });
        if (this.userContext)
            await this.send('browser.removeUserContext', { userContext: this.userContext });
    }
}

export class Firefox extends BrowserProcess {
    // Headless unless asked otherwise (a screen reader needs a window);
    // `languages` are those its pages ask for, "fr-FR,fr" say; `hosts` are
    // names it finds at the loopback address; `settings` are more of the
    // profile's.
    static async launch(executable, extraFlags = [], { headless = true, languages, hosts = [], settings = {} } = {}) {
        const profile = mkdtempSync(join(tmpdir(), 'sinuvel-firefox-'));
        const preferences = { ...kPreferences, ...(languages ? { 'intl.accept_languages': languages } : {}),
            ...(hosts.length ? { 'network.dns.localDomains': hosts.join(',') } : {}), ...settings };
        writeFileSync(join(profile, 'user.js'),
            Object.entries(preferences).map(([name, value]) =>
                `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
        const flags = [...(headless ? ['--headless'] : []), '--no-remote', '--new-instance', '--profile', profile,
            '--remote-debugging-port=0', ...extraFlags, 'about:blank'];
        const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe'] });
        const browser = new Firefox(child, profile);
        try {
            await browser.connect();
        } catch (error) {
            await browser.close();
            throw error;
        }
        return browser;
    }

    constructor(child, profile) {
        super('Firefox', child, profile);
        this.address = new Promise((resolve, reject) => {
            child.stderr.on('data', (chunk) => {
                this.stderr += chunk;
                const found = this.stderr.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
                if (found)
                    resolve(found[1]);
            });
            this.exited.then(() => reject(new Error(`Firefox ended: ${this.stderr.slice(-2000)}`)));
        });
    }

    async connect() {
        this.socket = new WebSocket(`${await this.address}/session`, { perMessageDeflate: false });
        await new Promise((resolve, reject) => {
            this.socket.once('open', resolve);
            this.socket.once('error', reject);
        });
        this.socket.on('message', (data) => this.receive(JSON.parse(data.toString('utf8'))));
        const { capabilities } = await this.send('session.new', { capabilities: {} });
        this.version = `${capabilities.browserName} ${capabilities.browserVersion}`;
        this.pages = new Map();
        this.on('log.entryAdded', (entry) => {
            const where = entry.stackTrace?.callFrames?.[0]?.url;
            if (entry.level === 'error')
                this.pages.get(entry.source.context)?.errors.push(where ? `${entry.text} ${where}` : entry.text);
        });
        await this.send('session.subscribe', { events: ['log.entryAdded', 'browsingContext.downloadEnd', 'browsingContext.load'] });
    }

    receive(message) {
        if (message.id !== undefined)
            this.answer(message.id, message.type === 'error' ? `${message.error}: ${message.message}` : undefined, message.result);
        else
            this.event(message.method, message.params);
    }

    send(method, params = {}) {
        return this.call(method, (id) => this.socket.send(JSON.stringify({ id, method, params })));
    }

    // A new window, in a context of its own (its own storage, caches and
    // service workers, as in a private window) or in the profile's, brought
    // to the front so that it has the focus; in a view of that size,
    // showing `url` once loaded, if one is given.
    async newPage({ ownContext = true, view, url } = {}) {
        const { userContext } = ownContext ? await this.send('browser.createUserContext') : {};
        const { context } = await this.send('browsingContext.create',
            { type: 'window', ...(userContext ? { userContext } : {}) });
        const page = new Page(this, context, userContext);
        this.pages.set(context, page);
        await this.send('browsingContext.activate', { context });
        if (view)
            await page.setView(view);
        if (url)
            await page.goto(url);
        return page;
    }

    // Ends the browser as its menu would, so that it ends its content
    // processes itself; the profile goes once they are gone.
    async close() {
        if (this.child.exitCode === null && this.child.signalCode === null) {
            const closed = this.socket?.readyState === WebSocket.OPEN
                && await this.send('browser.close').then(() => true, () => false);
            if (!closed)
                this.child.kill();
            await this.exited;
        }
        this.socket?.terminate();
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
}
