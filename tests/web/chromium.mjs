// Debian's headless Chromium, driven over the DevTools protocol through a
// pipe (--remote-debugging-pipe: JSON messages ended by a NUL byte on file
// descriptors 3 and 4), so no WebSocket client is needed. Pages offer what
// firefox.mjs's do: goto, evaluate, waitFor, press, click, screenshot,
// setView, download, accessible, the console's errors, close; what they do
// alike is driver.mjs's.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { BrowserPage, BrowserProcess } from './driver.mjs';

// The DevTools protocol's key codes for the keys the page knows.
const kKeyCodes = { ArrowRight: 39, ArrowLeft: 37, ArrowUp: 38, ArrowDown: 40, ' ': 32, Escape: 27, Enter: 13, Tab: 9,
    Home: 36, End: 35, PageUp: 33, PageDown: 34 };
// The keypad's keys that stand for an arrow while Num Lock is off.
const kKeypadCodes = { ArrowRight: 'Numpad6', ArrowLeft: 'Numpad4', ArrowUp: 'Numpad8', ArrowDown: 'Numpad2' };

// The DevTools protocol's description of a key.
function keyEvent(key, keypad) {
    const vk = /^F\d+$/.test(key) ? 111 + Number(key.slice(1)) : kKeyCodes[key] ?? key.toUpperCase().charCodeAt(0);
    const code = keypad ? kKeypadCodes[key]
        : /^F\d+$|^Arrow|^Escape$|^Enter$|^Tab$|^Home$|^End$|^Page/.test(key) ? key : key === ' ' ? 'Space' : `Key${key.toUpperCase()}`;
    return { key, code, windowsVirtualKeyCode: vk, ...(keypad ? { isKeypad: true } : {}) };
}

class Session extends BrowserPage {
    loadEvent = 'Page.loadEventFired';

    constructor(browser, id) {
        super();
        this.browser = browser;
        this.id = id;
        this.errors = [];
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.id);
    }

    on(method, handler) {
        return this.browser.on(method, handler, this.id);
    }

    // The value of a JavaScript expression in the page, awaited.
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate',
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        return result.value;
    }

    // Loads the address and waits for its load event.
    async goto(url) {
        await this.send('Page.enable');
        await this.loaded(() => this.send('Page.navigate', { url }));
    }

    async reload() {
        await this.loaded(() => this.send('Page.reload', { ignoreCache: false }));
    }

    // Runs before any script of each document the page loads from now on.
    async addInitScript(source) {
        await this.send('Page.addScriptToEvaluateOnNewDocument', { source });
    }

    // The view's size in CSS pixels and its device pixel ratio.
    async setView({ width, height, ratio = 1 }) {
        await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: false });
    }

    // A key pressed and released, with Shift or Ctrl held around it; an
    // arrow on the keypad, if asked.
    async press(key, { shift = false, control = false, keypad = false } = {}) {
        const modifiers = (shift ? 8 : 0) | (control ? 2 : 0);
        for (const type of ['rawKeyDown', 'keyUp'])
            await this.send('Input.dispatchKeyEvent', { type, ...keyEvent(key, keypad), modifiers });
    }

    // A key held down: one press, then the browser's `repeats` repeats.
    async hold(key, repeats) {
        for (let i = 0; i <= repeats; ++i)
            await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...keyEvent(key), autoRepeat: i > 0 });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...keyEvent(key) });
    }

    // A left click at the view's point.
    async clickAt(x, y) {
        for (const type of ['mousePressed', 'mouseReleased'])
            await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }

    // A PNG of the view's rectangle in CSS pixels, in device pixels.
    async screenshot({ x, y, width, height }) {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png', clip: { x, y, width, height, scale: 1 } });
        return Buffer.from(data, 'base64');
    }

    // How many of the page's accessible objects have the role ("image",
    // "button", "status") and, if given, the name.
    async accessible(role, name) {
        const { root } = await this.send('DOM.getDocument', { depth: 0 });
        const { nodes } = await this.send('Accessibility.queryAXTree', { nodeId: root.nodeId, role, accessibleName: name });
        return nodes.filter((node) => !node.ignored).length;
    }

    // The accessible description of the element the selector finds, from
    // the browser's accessibility tree.
    async description(selector) {
        const { root } = await this.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await this.send('DOM.querySelector', { nodeId: root.nodeId, selector });
        const { nodes } = await this.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        return nodes[0]?.description?.value ?? '';
    }

    // The files that `run` makes the page download, `count` of them: their
    // names and bytes, in the order they began.
    async downloads(count, run) {
        const folder = mkdtempSync(join(this.browser.profile, 'download-'));
        await this.browser.send('Browser.setDownloadBehavior',
            { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true, browserContextId: this.browserContextId });
        const begun = [];
        const ended = new Set();
        const offs = [];
        const done = new Promise((resolve, reject) => {
            offs.push(this.browser.on('Browser.downloadWillBegin', (p) => begun.push(p)));
            offs.push(this.browser.on('Browser.downloadProgress', (p) => {
                if (p.state === 'canceled')
                    reject(new Error(`a download was cancelled after ${ended.size}`));
                if (p.state === 'completed' && ended.add(p.guid).size === count)
                    resolve();
            }));
        });
        try {
            await run();
            await done;
        } finally {
            offs.forEach((off) => off());
        }
        return begun.map(({ guid, suggestedFilename }) => ({ name: suggestedFilename, bytes: readFileSync(join(folder, guid)) }));
    }

    async close() {
        await this.browser.send('Target.closeTarget', { targetId: this.targetId });
        if (this.browserContextId)
            await this.browser.send('Target.disposeBrowserContext', { browserContextId: this.browserContextId });
    }
}

export class Chromium extends BrowserProcess {
    // Headless unless asked otherwise (a screen reader needs a window);
    // `languages` are those its pages ask for, "fr-FR,fr" say; `hosts` are
    // names it finds at 127.0.0.1.
    static async launch(executable, extraFlags = [], { headless = true, languages, hosts = [] } = {}) {
        const profile = mkdtempSync(join(tmpdir(), 'sinuvel-chromium-'));
        const flags = [...(headless ? ['--headless'] : []), '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
            ...(languages ? [`--accept-lang=${languages}`] : []),
            ...(hosts.length ? [`--host-resolver-rules=${hosts.map((host) => `MAP ${host} 127.0.0.1`).join(',')}`] : []),
            // The sandbox refuses to start as root.
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), ...extraFlags, 'about:blank'];
        const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        const browser = new Chromium(child, profile);
        const { product, userAgent } = await browser.send('Browser.getVersion');
        browser.version = product;
        // Its pages ask for those languages alone: --accept-lang adds the
        // browser's own English after them.
        browser.languages = languages && { userAgent, acceptLanguage: languages };
        return browser;
    }

    constructor(child, profile) {
        super('Chromium', child, profile);
        child.stdio[2].on('data', (chunk) => { this.stderr += chunk; });
        let buffered = '';
        child.stdio[4].on('data', (chunk) => {
            buffered += chunk.toString('utf8');
            let end;
            while ((end = buffered.indexOf('\0')) >= 0) {
                this.receive(JSON.parse(buffered.slice(0, end)));
                buffered = buffered.slice(end + 1);
            }
        });
    }

    receive(message) {
        if (message.id !== undefined)
            this.answer(message.id, message.error ? `${message.error.message}` : undefined, message.result);
        else
            this.event(message.method, message.params, message.sessionId);
    }

    send(method, params = {}, sessionId = undefined) {
        return this.call(method, (id) => this.child.stdio[3].write(
            `${JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) })}\0`));
    }

    // A new tab, attached, showing `url`: in a context of its own (its own
    // storage, caches and service workers, as in a private window), or in
    // the profile's; seen as focused, in a view of that size, its console's
    // errors kept.
    async newPage({ ownContext = true, view, url = 'about:blank' } = {}) {
        const { browserContextId } = ownContext ? await this.send('Target.createBrowserContext') : {};
        const { targetId } = await this.send('Target.createTarget', { url, browserContextId });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Session(this, sessionId);
        page.browserContextId = browserContextId;
        page.targetId = targetId;
        for (const [event, error] of [
            ['Runtime.consoleAPICalled', (p) => (p.type === 'error' || p.type === 'assert') && p.args.map((a) => a.value ?? a.description).join(' ')],
            ['Runtime.exceptionThrown', (p) => p.exceptionDetails.exception?.description ?? p.exceptionDetails.text],
            ['Log.entryAdded', (p) => p.entry.level === 'error' && `${p.entry.text} ${p.entry.url ?? ''}`],
        ]) {
            page.on(event, (params) => {
                const text = error(params);
                if (text)
                    page.errors.push(text);
            });
        }
        await page.send('Runtime.enable');
        await page.send('Log.enable');
        await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
        if (this.languages)
            await page.send('Emulation.setUserAgentOverride', this.languages);
        if (view)
            await page.setView(view);
        return page;
    }

    // Closes the browser as its menu would, so that it ends its helper
    // processes itself; the profile goes once they are gone.
    async close() {
        if (this.child.exitCode === null && this.child.signalCode === null) {
            await this.send('Browser.close').catch(() => this.child.kill());
            await this.exited;
        }
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
}
