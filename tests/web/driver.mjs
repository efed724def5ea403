// What a page does in the same way in either browser, built on what each
// driver's page gives: evaluate(expression), clickAt(x, y) in the view's
// CSS pixels, downloads(count, run), and on(event, run) for its browser's
// load event, named by loadEvent. A module of its own, as browsers.mjs
// imports the drivers that build on it.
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
