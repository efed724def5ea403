// Debian's headless Chromium, driven over the DevTools protocol through a
// pipe (--remote-debugging-pipe: JSON messages ended by a NUL byte on file
// descriptors 3 and 4), so no WebSocket client is needed.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

class Session {
    constructor(browser, id) {
        this.browser = browser;
        this.id = id;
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
        const loaded = new Promise((resolve) => {
            const off = this.on('Page.loadEventFired', () => { off(); resolve(); });
        });
        await this.send('Page.navigate', { url });
        await loaded;
    }

    async reload() {
        const loaded = new Promise((resolve) => {
            const off = this.on('Page.loadEventFired', () => { off(); resolve(); });
        });
        await this.send('Page.reload', { ignoreCache: false });
        await loaded;
    }

    // Resolves once the expression is true in the page, polled at each
    // animation frame; fails after `seconds`, naming it.
    waitFor(expression, seconds = 20) {
        return this.evaluate(`new Promise((resolve, reject) => {
            const end = performance.now() + ${seconds * 1000};
            const poll = () => (${expression}) ? resolve(true)
                : performance.now() > end ? reject(new Error('still false: ' + ${JSON.stringify(expression)}))
                : requestAnimationFrame(poll);
            poll(); })`);
    }
}

export class Chromium {
    static async launch(executable, extraFlags = []) {
        const profile = mkdtempSync(join(tmpdir(), 'sinuvel-chromium-'));
        const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-pipe',
            // The sandbox refuses to start as root.
            ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), ...extraFlags, 'about:blank'];
        const child = spawn(executable, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        const browser = new Chromium(child, profile);
        await browser.send('Browser.getVersion');
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.next = 1;
        this.pending = new Map();
        this.handlers = [];
        this.stderr = '';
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
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        this.exited.then(() => {
            for (const { reject } of this.pending.values())
                reject(new Error(`Chromium ended: ${this.stderr.slice(-2000)}`));
        });
    }

    receive(message) {
        if (message.id !== undefined) {
            const call = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (message.error)
                call.reject(new Error(`${call.method}: ${message.error.message}`));
            else
                call.resolve(message.result);
            return;
        }
        for (const handler of this.handlers)
            if (handler.method === message.method && handler.session === message.sessionId)
                handler.run(message.params);
    }

    send(method, params = {}, sessionId = undefined) {
        const id = this.next++;
        const message = { id, method, params, ...(sessionId ? { sessionId } : {}) };
        return new Promise((resolve, reject) => {
            this.pending.set(id, { method, resolve, reject });
            this.child.stdio[3].write(`${JSON.stringify(message)}\0`);
        });
    }

    on(method, run, session = undefined) {
        const handler = { method, run, session };
        this.handlers.push(handler);
        return () => { this.handlers = this.handlers.filter((h) => h !== handler); };
    }

    // A new tab, attached: in a context of its own (its own storage, caches
    // and service workers, as in a private window), or in the profile's.
    async newPage({ ownContext = true } = {}) {
        const { browserContextId } = ownContext ? await this.send('Target.createBrowserContext') : {};
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', browserContextId });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Session(this, sessionId);
        page.browserContextId = browserContextId;
        page.targetId = targetId;
        return page;
    }

    // Closes the browser as its menu would, so that it ends its helper
    // processes itself; the profile goes once they are gone.
    async close() {
        await this.send('Browser.close').catch(() => this.child.kill());
        await this.exited;
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    }
}
