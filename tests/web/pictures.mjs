// PNG files compared pixel by pixel, decoded in a page of the browser under
// test (its own PNG decoder, no colour management): `shot` may show each of
// `reference`'s pixels as a block of scale x scale.
const kDecoderScript = `
    window.decode = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    window.differing = async (shot, reference, scale) => {
        const a = await decode(shot), b = await decode(reference);
        if (a.width !== b.width * scale || a.height !== b.height * scale)
            return 'sizes ' + a.width + 'x' + a.height + ' and ' + b.width + 'x' + b.height;
        let count = 0;
        for (let y = 0; y < a.height; ++y)
            for (let x = 0; x < a.width; ++x) {
                const i = 4 * (y * a.width + x), j = 4 * (Math.floor(y / scale) * b.width + Math.floor(x / scale));
                if (a.data[i] !== b.data[j] || a.data[i + 1] !== b.data[j + 1] || a.data[i + 2] !== b.data[j + 2])
                    ++count;
            }
        return count;
    };
    // The surface as shown in a shot of the view, n device pixels a side
    // from (left, top), against the picture: colours other than black and
    // cream, black picture pixels without a black device pixel where they
    // fall, and black device pixels farther than one from any.
    window.scaledFaults = async (shot, reference, left, top, n) => {
        const a = await decode(shot), b = await decode(reference), side = b.width;
        const black = (image, x, y) => image.data[4 * (y * image.width + x)] === 0;
        const faults = { colours: 0, lost: 0, strays: 0 };
        for (let y = 0; y < n; ++y)
            for (let x = 0; x < n; ++x) {
                const i = 4 * ((top + y) * a.width + left + x);
                const rgb = a.data[i] << 16 | a.data[i + 1] << 8 | a.data[i + 2];
                if (rgb !== 0 && rgb !== 0xfffbf0)
                    ++faults.colours;
            }
        const from = (p) => Math.floor(p * n / side), to = (p) => Math.min(n, Math.ceil((p + 1) * n / side));
        for (let q = 0; q < side; ++q)
            for (let p = 0; p < side; ++p) {
                if (!black(b, p, q))
                    continue;
                let found = false;
                for (let y = from(q); y < to(q) && !found; ++y)
                    for (let x = from(p); x < to(p) && !found; ++x)
                        found = black(a, left + x, top + y);
                faults.lost += !found;
            }
        const near = (d) => [Math.max(0, Math.floor((d - 1) * side / n)), Math.min(side, Math.ceil((d + 2) * side / n))];
        for (let y = 0; y < n; ++y)
            for (let x = 0; x < n; ++x) {
                if (!black(a, left + x, top + y))
                    continue;
                const [p0, p1] = near(x), [q0, q1] = near(y);
                let found = false;
                for (let q = q0; q < q1 && !found; ++q)
                    for (let p = p0; p < p1 && !found; ++p)
                        found = black(b, p, q);
                faults.strays += !found;
            }
        return faults;
    };
    // The picture enlarged on a surface at (left, top), n device pixels a
    // side, in a shot of the view, its pixels read from the runs of equal
    // columns and of equal rows, which are the picture's own runs where
    // each device pixel shows one picture pixel: the least and the most
    // device pixels a picture pixel takes across and down, from those of a
    // run of one; and the faults, runs that take more or fewer and places
    // whose colour is not the picture's.
    window.enlargedSizes = async (shot, reference, left, top, n) => {
        const a = await decode(shot), b = await decode(reference), side = b.width;
        const rgb = (image, x, y) => { const i = 4 * (y * image.width + x); return image.data[i] << 16 | image.data[i + 1] << 8 | image.data[i + 2]; };
        const inShot = (x, y) => rgb(a, left + x, top + y);
        const inPicture = (x, y) => rgb(b, x, y);
        // The runs of equal lines along an axis: their starts and lengths.
        const runs = (count, same) => {
            const found = [];
            for (let i = 0; i < count; ++i)
                if (i > 0 && same(i - 1, i))
                    ++found.at(-1).length;
                else
                    found.push({ start: i, length: 1 });
            return found;
        };
        const equal = (size, differs) => (i, j) => { for (let k = 0; k < size; ++k) if (differs(i, j, k)) return false; return true; };
        const axes = [
            [runs(n, equal(n, (i, j, k) => inShot(i, k) !== inShot(j, k))), runs(side, equal(side, (i, j, k) => inPicture(i, k) !== inPicture(j, k)))],
            [runs(n, equal(n, (i, j, k) => inShot(k, i) !== inShot(k, j))), runs(side, equal(side, (i, j, k) => inPicture(k, i) !== inPicture(k, j)))],
        ];
        const counted = axes.find(([shown, own]) => shown.length !== own.length);
        if (counted)
            return counted[0].length + ' runs of equal lines against ' + counted[1].length + ' in the picture';
        let faults = 0;
        const sizes = axes.map(([shown, own]) => {
            const single = shown.filter((run, i) => own[i].length === 1).map((run) => run.length);
            const [least, most] = [Math.min(...single), Math.max(...single)];
            faults += shown.filter((run, i) => run.length < own[i].length * least || run.length > own[i].length * most).length;
            return [least, most];
        });
        const [[columns, ownColumns], [rows, ownRows]] = axes;
        for (let j = 0; j < rows.length; ++j)
            for (let i = 0; i < columns.length; ++i)
                faults += inShot(columns[i].start, rows[j].start) !== inPicture(ownColumns[i].start, ownRows[j].start);
        return { across: sizes[0], down: sizes[1], faults };
    };
    window.colours = async (shot) => {
        const a = await decode(shot), seen = new Set();
        for (let i = 0; i < a.data.length; i += 4)
            seen.add((a.data[i] << 16 | a.data[i + 1] << 8 | a.data[i + 2]).toString(16).padStart(6, '0'));
        return [...seen].sort();
    };`;

const base64 = (png) => JSON.stringify(png.toString('base64'));

// A page of the browser that compares pictures: differing() counts the
// pixels that differ (or names the sizes that do), colours() lists a
// picture's colours as rrggbb, scaledFaults() checks a reduced surface,
// enlargedSizes() an enlarged one.
export async function pictureComparer(browser) {
    const page = await browser.newPage();
    await page.evaluate(kDecoderScript);
    return {
        differing: (shot, reference, scale = 1) => page.evaluate(`differing(${base64(shot)}, ${base64(reference)}, ${scale})`),
        colours: (shot) => page.evaluate(`colours(${base64(shot)})`),
        // What a scaled surface at (left, top), n device pixels a side, in
        // a shot of the view, gets wrong against the picture.
        scaledFaults: (shot, reference, left, top, n) =>
            page.evaluate(`scaledFaults(${base64(shot)}, ${base64(reference)}, ${left}, ${top}, ${n})`),
        // How many device pixels a picture pixel of an enlarged surface takes.
        enlargedSizes: (shot, reference, left, top, n) =>
            page.evaluate(`enlargedSizes(${base64(shot)}, ${base64(reference)}, ${left}, ${top}, ${n})`),
    };
}

// The surface's picture as the screen shows it, in device pixels.
export async function surfaceShot(page) {
    const clip = await page.evaluate(`(() => { const r = document.getElementById('surface').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`);
    return page.screenshot(clip);
}
