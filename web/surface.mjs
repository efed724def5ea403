// The surface: the curve drawn by the curves library, shown with as many
// canvas pixels as device pixels, so that each of its pixels is whole device
// pixels at any device pixel ratio; and the picture itself, 1:1, for the
// files and the clipboard.
export function surface(canvas, library) {
    const { width, height } = library;
    const context = canvas.getContext('2d', { alpha: false });
    let drawn = false;

    const picture = () => new ImageData(library.rgba(), width, height);

    // A canvas of its own holding the picture as it is now, for a file made
    // later.
    function pictureCanvas() {
        const copy = document.createElement('canvas');
        copy.width = width;
        copy.height = height;
        copy.getContext('2d').putImageData(picture(), 0, 0);
        return copy;
    }

    // A scaled surface is drawn without smoothing.
    function paint() {
        if (canvas.width === width && canvas.height === height) {
            context.putImageData(picture(), 0, 0);
            return;
        }
        context.imageSmoothingEnabled = false;
        context.drawImage(pictureCanvas(), 0, 0, canvas.width, canvas.height);
    }

    function fitToScreen() {
        const ratio = window.devicePixelRatio || 1;
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
        canvas.style.width = `${canvas.width / ratio}px`;
        canvas.style.height = `${canvas.height / ratio}px`;
        matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', fitToScreen, { once: true });
        if (drawn)
            paint();
    }
    fitToScreen();

    return {
        // Draws the curve and shows it; its fault's English message, or null.
        draw(curve) {
            const fault = library.draw(curve);
            drawn = true;
            paint();
            return fault;
        },
        // The picture shown now, as a PNG file to come.
        png() {
            const copy = pictureCanvas();
            return new Promise((resolve) => copy.toBlob(resolve, 'image/png'));
        },
    };
}
