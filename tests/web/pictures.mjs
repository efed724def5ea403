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
    window.colours = async (shot) => {
        const a = await decode(shot), seen = new Set();
        for (let i = 0; i < a.data.length; i += 4)
            seen.add((a.data[i] << 16 | a.data[i + 1] << 8 | a.data[i + 2]).toString(16).padStart(6, '0'));
        return [...seen].sort();
    };`;

const base64 = (png) => JSON.stringify(png.toString('base64'));

// A page of the browser that compares pictures: differing() counts the
// pixels that differ (or names the sizes that do), colours() lists a
// picture's colours as rrggbb, scaledFaults() checks a reduced surface.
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
    };
}

// The surface's picture as the screen shows it, in device pixels.
export async function surfaceShot(page) {
    const clip = await page.evaluate(`(() => { const r = document.getElementById('surface').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`);
    return page.screenshot(clip);
}
