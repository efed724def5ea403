// The surface: the curve drawn by the curves library, shown with as many
// canvas pixels as device pixels at the largest size up to 700 CSS pixels
// that the page gives it, scaled here and never by the browser, so that it
// stays cream and black; and the picture itself as the program's PNG file,
// for the downloads and the clipboard.
export function surface(canvas, library) {
    const { width, height } = library;
    const context = canvas.getContext('2d', { alpha: false });
    let drawn = false;
    let side = width;

    const picture = () => new ImageData(library.rgba(), width, height);
    // The picture 1:1, for the browser to enlarge.
    const whole = document.createElement('canvas');
    whole.width = width;
    whole.height = height;

    // For each of `shown` device pixels along a side of `size` picture
    // pixels, fewer than `size`, the picture pixels [from, to) it shows:
    // each picture pixel falls in the device pixel it starts in, so that
    // none is lost.
    function spans(size, shown) {
        const from = new Int32Array(shown), to = new Int32Array(shown);
        for (let d = 0; d < shown; ++d) {
            from[d] = Math.ceil(d * size / shown);
            to[d] = Math.ceil((d + 1) * size / shown);
        }
        return { from, to };
    }

    // Each device pixel black when any picture pixel it shows is black,
    // else cream; the rows showing the same picture rows are one row copied.
    function paint() {
        const source = picture();
        if (canvas.width === width && canvas.height === height) {
            context.putImageData(source, 0, 0);
            return;
        }
        // Enlarged, each device pixel shows the one picture pixel it falls
        // in, as the browser's nearest-neighbour scaling does it at once.
        if (canvas.width >= width && canvas.height >= height) {
            whole.getContext('2d').putImageData(source, 0, 0);
            context.imageSmoothingEnabled = false;
            context.drawImage(whole, 0, 0, canvas.width, canvas.height);
            return;
        }
        const pixels = new Uint32Array(source.data.buffer, source.data.byteOffset, width * height);
        const black = new Uint32Array(new Uint8Array([0, 0, 0, 255]).buffer)[0];
        const cream = pixels.find((value) => value !== black) ?? black;
        // The canvas's sides read once: each read is a call into the page.
        const across = canvas.width, down = canvas.height;
        const columns = spans(width, across), rows = spans(height, down);
        const shown = new ImageData(across, down);
        const out = new Uint32Array(shown.data.buffer);
        const inRows = new Uint8Array(width);
        for (let d = 0; d < down; ++d) {
            const line = out.subarray(d * across, (d + 1) * across);
            if (d > 0 && rows.from[d] === rows.from[d - 1] && rows.to[d] === rows.to[d - 1]) {
                line.set(out.subarray((d - 1) * across, d * across));
                continue;
            }
            inRows.fill(0);
            for (let y = rows.from[d]; y < rows.to[d]; ++y)
                for (let x = 0; x < width; ++x)
                    inRows[x] |= pixels[y * width + x] === black;
            for (let c = 0; c < across; ++c) {
                let any = 0;
                for (let x = columns.from[c]; x < columns.to[c]; ++x)
                    any |= inRows[x];
                line[c] = any ? black : cream;
            }
        }
        context.putImageData(shown, 0, 0);
    }

    // The smallest whole number of CSS pixels that is whole device pixels
    // (8 at a ratio of 2.625): the canvas's side and its place are
    // multiples of it, so that the browser never blends its edges.
    function unit() {
        const ratio = window.devicePixelRatio || 1;
        for (let k = 1; k < 64; ++k)
            if (Math.abs(k * ratio - Math.round(k * ratio)) < 1e-6)
                return k;
        return 1;
    }

    // As many canvas pixels as device pixels for `side` CSS pixels, the
    // canvas's CSS size that many device pixels exactly.
    function fit() {
        const ratio = window.devicePixelRatio || 1;
        const devices = side === width ? Math.round(width * ratio) : Math.floor(side * ratio);
        if (canvas.width !== devices) {
            canvas.width = devices;
            canvas.height = devices;
        }
        canvas.style.width = `${devices / ratio}px`;
        canvas.style.height = `${devices / ratio}px`;
        if (drawn)
            paint();
    }
    function followRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
            fit();
            followRatio();
        }, { once: true });
    }
    fit();
    followRatio();

    return {
        // Draws the curve and shows it; its fault's English message, or null.
        draw(curve) {
            const fault = library.draw(curve);
            drawn = true;
            paint();
            return fault;
        },
        // Shows the picture `cssSide` CSS pixels wide and high, at most its
        // own size.
        resize(cssSide) {
            const whole = unit();
            const next = cssSide >= width ? width : Math.floor(cssSide / whole) * whole;
            if (next !== side) {
                side = next;
                fit();
            }
        },
        unit,
        // The picture's own side, the largest shown.
        side: width,
        // The picture shown now as the program's PNG file.
        png() {
            return new Blob([library.png()], { type: 'image/png' });
        },
    };
}
