// The page's start: its modules, the curves library's WebAssembly and the
// translations are loaded side by side, and the page starts once all are
// there. Until then its controls stay hidden; when a file fails, one line
// says which and why, in the user's language unless the translations are
// what failed. This module imports nothing ahead, so that it runs to say so
// whichever of the others fails.

// Read by lupdate with the page's texts (which reads only double quotes).
const QT_TRANSLATE_NOOP = (context, source) => ({ context, source });
const kCannotLoad = QT_TRANSLATE_NOOP("Page", "%1 could not be loaded: %2");

const failure = (file, reason) => Object.assign(new Error(reason), { file });

// A file of the site, fetched and read by `read`; its failure names it.
async function fetched(file, read) {
    const response = await fetch(file).catch((error) => { throw failure(file, error.message); });
    if (!response.ok)
        throw failure(file, String(response.status));
    return read(response).catch((error) => { throw failure(file, error.message); });
}

// A module with every module it imports. The browser does not say which of
// them failed: each it asked for is fetched again, and the first that does
// not come is named.
async function imported(module) {
    try {
        return await import(module);
    } catch (error) {
        const asked = performance.getEntriesByType('resource').map((entry) => new URL(entry.name))
            .filter((url) => url.origin === location.origin && url.pathname.endsWith('.mjs'));
        for (const url of asked) {
            const response = await fetch(url, { cache: 'no-store' }).catch(() => null);
            const file = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
            if (!response?.ok)
                throw failure(file, response ? String(response.status) : error.message);
        }
        throw failure(module.slice(2), error.message);
    }
}

// The line that says what failed, in the user's language when the page's
// texts and translations came.
function fail(fault, translations) {
    document.documentElement.toggleAttribute('data-failed', true);
    import('./texts.mjs').then((texts) => {
        const language = texts.language(translations);
        document.documentElement.lang = language.tag;
        return texts.arg(language.say(kCannotLoad), fault.file, fault.message);
    }, () => kCannotLoad.source.replace('%1', fault.file).replace('%2', fault.message)).then((line) => {
        document.getElementById('fault').textContent = line;
    });
}

// The surface has the focus before the page has loaded: a screen reader
// that reads a page as it loads then finds it on the surface, and passes
// it its keys at once, rather than reading on from the top.
document.getElementById('surface').focus({ preventScroll: true });

const loads = [
    fetched('translations.json', (response) => response.json()),
    fetched('sinuvel.wasm', (response) => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))),
    imported('./page.mjs'),
];
Promise.allSettled(loads).then(([translations, wasm, page]) => {
    // The first to fail is said, the translations' first.
    const failed = [translations, page, wasm].find((load) => load.status === 'rejected');
    if (failed)
        return fail(failed.reason, translations.value ?? {});
    return page.value.start(wasm.value, translations.value)
        .catch((fault) => fail(fault.file ? fault : failure('page.mjs', fault.message), translations.value));
});
