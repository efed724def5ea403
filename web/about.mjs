// The curve shown in words and in braille, for a sighted teacher as much as
// for a reader: under the controls, a disclosure holding its long
// description, its landmarks as a table and its picture as Unicode braille
// that a braille display reads line by line, and the braille files; the
// surface's description, the curve's short sentence and what its keys do.
import { PAGE_TEXTS } from './texts.mjs';

export function about({ library, language, controls, download, playKey }) {
    const { say } = language;
    const make = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);
    const cells = (tag, texts) => texts.map((text) => make(tag, { textContent: text }));

    const description = make('p');
    const headings = make('tr');
    const rows = make('tbody');
    const table = make('table');
    table.append(make('caption', { textContent: say(PAGE_TEXTS.landmarks) }), make('thead'), rows);
    table.tHead.append(headings);
    const braille = make('textarea', { id: 'about-braille', readOnly: true, rows: 20, cols: 40, spellcheck: false });
    const details = make('details', { id: 'about' });
    details.append(make('summary', { textContent: say(PAGE_TEXTS.aboutCurve) }), description, table,
        make('label', { htmlFor: braille.id, textContent: say(PAGE_TEXTS.inBraille) }), braille);
    controls.after(details);

    // The braille files beside the braille they hold, so that the picture's
    // own controls stay as they are.
    let curve = null;
    const files = make('p');
    for (const [extension, label] of [['txt', PAGE_TEXTS.downloadBraille], ['brf', PAGE_TEXTS.downloadBrf]]) {
        const button = make('button', { type: 'button', textContent: say(label) });
        button.dataset.command = `download-${extension}`;
        button.addEventListener('click', () => download(extension, curve));
        files.append(button);
    }
    details.append(files);

    // What a screen reader says of the surface showing `shown`, as the
    // window's: its short sentence, and that Space plays its sound and Enter
    // explores it.
    const surfaceDescription = (shown) => library.surfaceDescription(shown, shown.title, playKey(), language);

    // Its sentences, landmarks and braille, of the curve shown, filled only
    // while the disclosure is open: polar curve 9's 3,904 landmarks take
    // tens of milliseconds, which a closed disclosure never costs a key.
    let filled = null;
    function fill() {
        if (!details.open || filled === curve)
            return;
        filled = curve;
        description.textContent = curve.description();
        headings.replaceChildren(...cells('th', [say(PAGE_TEXTS.point), say(PAGE_TEXTS.landmarkNames), curve.parameter, 'x', 'y']));
        rows.replaceChildren(...library.landmarks(curve, language).map(({ sample, names, parameter, x, y }) => {
            const row = make('tr');
            row.append(...cells('td', [sample, names, parameter, x, y]));
            return row;
        }));
        braille.value = new TextDecoder().decode(library.braille()).replace(/\n$/, '');
    }
    details.addEventListener('toggle', fill);

    // Once the surface shows `shown`; an open disclosure follows it after the
    // frame that shows the picture (a task queued from the frame's callback
    // runs once it is painted), so that the key's answer is not held back.
    function show(shown) {
        curve = shown;
        if (details.open)
            requestAnimationFrame(() => setTimeout(fill));
    }

    return { show, surfaceDescription };
}
