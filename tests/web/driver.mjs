// What the two drivers do in the same way. A module of its own, as
// browsers.mjs imports the drivers that build on it.

// A browser's process and its remote protocol: each call answered once, by
// its id; each event to the handlers waiting for it; every call still
// waiting failed, naming the browser, once the process ends. The driver
// writes the calls and reads the messages.
export class BrowserProcess {
    constructor(name, child, profile) {
        this.child = child;
        this.profile = profile;
        this.next = 1;
        this.pending = new Map();
        this.handlers = [];
        this.stderr = '';
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        this.exited.then(() => {
            for (const { reject } of this.pending.values())
                reject(new Error(`${name} ended: ${this.stderr.slice(-2000)}`));
        });
    }

    // A call that `write(id)` sends: its answer's result.
    call(method, write) {
        const id = this.next++;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { method, resolve, reject });
            write(id);
        });
    }

    // The answer to the call `id`: its result, or the protocol's error.
    answer(id, error, result) {
        const call = this.pending.get(id);
        this.pending.delete(id);
        if (error !== undefined)
            call.reject(new Error(`${call.method}: ${error}`));
        else
            call.resolve(result);
    }

    // Runs `run` with each event of that method, and session where the
    // protocol has them, until the function it returns is called.
    on(method, run, session = undefined) {
        const handler = { method, run, session };
        this.handlers.push(handler);
        return () => { this.handlers = this.handlers.filter((h) => h !== handler); };
    }

    // An event the browser sent, to each handler waiting for it.
    event(method, params, session = undefined) {
        for (const handler of this.handlers)
            if (handler.method === method && handler.session === session)
                handler.run(params);
    }
}

// What a page does in the same way in either browser, built on what each
// driver's page gives: evaluate(expression), clickAt(x, y) in the view's
// CSS pixels, downloads(count, run), and on(event, run) for its browser's
// load event, named by loadEvent.
export class BrowserPage {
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

    // A left click at the centre of the element the selector finds, once
    // scrolled into the view.
    async click(selector) {
        const [x, y] = await this.evaluate(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
            e.scrollIntoView({ block: 'nearest' }); const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
        await this.clickAt(x, y);
    }

    // Runs `run`, which loads the page again, and waits for that load.
    async loaded(run) {
        const loaded = new Promise((resolve) => {
            const off = this.on(this.loadEvent, () => { off(); resolve(); });
        });
        await run();
        await loaded;
    }

    // The file that `run` makes the page download: its name and bytes.
    async download(run) {
        return (await this.downloads(1, run))[0];
    }
}
