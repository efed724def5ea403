// What leaves the page: the picture downloaded as PNG or SVG, the sound as
// WAV, the picture copied and printed. Each file holds the curve shown when
// it was asked for, and is named after it, however soon another is shown;
// the PNG and SVG files carry its title and long description, as the
// program's do.
import { PAGE_TEXTS, arg } from './texts.mjs';

export function downloads({ surface, library, language, announce, complain, printed }) {
    const { say } = language;
    // The PNG's texts tagged as the program tags them: with the language's
    // shortest name, "fr" for fr-FR, "en-GB" kept.
    const tag = new Intl.Locale(language.tag).minimize().baseName;
    const kFiles = {
        png: (curve) => new Blob([library.png(curve.title, curve.description(), tag)], { type: 'image/png' }),
        svg: (curve) => new Blob([library.svg(curve.title, curve.description())], { type: 'image/svg+xml' }),
        wav: (curve) => new Blob([library.wav(curve)], { type: 'audio/wav' }),
        // Braille of the surface, which shows the curve asked for.
        txt: () => new Blob([library.braille()], { type: 'text/plain;charset=utf-8' }),
        brf: () => new Blob([library.brf()], { type: 'application/octet-stream' }),
    };
    // The files still being made: a second ask for one is ignored.
    const making = new Set();

    // The browser takes the file as the link is followed, so that its
    // object URL can go at once.
    function save(name, blob) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        URL.revokeObjectURL(link.href);
    }

    function download(extension, curve) {
        const name = `sinuvel-${curve.name}.${extension}`;
        if (making.has(name))
            return;
        making.add(name);
        // Each link followed in a task of its own: the browser drops some of
        // many downloads begun in one.
        Promise.resolve(kFiles[extension](curve))
            .then((blob) => new Promise((done) => setTimeout(() => done(save(name, blob)))))
            .finally(() => making.delete(name));
    }

    // Where the browser has a save dialog, the choice of the picture as PNG
    // or SVG or the sound as WAV, by the name's extension; elsewhere the PNG
    // downloaded, saying why it is no choice. A dialog closed saves nothing
    // and says nothing.
    const kSaved = [
        { extension: 'png', type: 'image/png', description: PAGE_TEXTS.pngFile },
        { extension: 'svg', type: 'image/svg+xml', description: PAGE_TEXTS.svgFile },
        { extension: 'wav', type: 'audio/wav', description: PAGE_TEXTS.wavFile },
    ];
    async function saveAs(curve) {
        if (!window.showSaveFilePicker) {
            announce(say(PAGE_TEXTS.noSaveDialog));
            download('png', curve);
            return;
        }
        // The pictures made before the dialog, while the surface shows the
        // curve asked for, whatever is drawn while it is open; the sound,
        // made from the curve itself, once chosen.
        const pictures = { png: kFiles.png(curve), svg: kFiles.svg(curve) };
        try {
            const handle = await window.showSaveFilePicker({
                suggestedName: `sinuvel-${curve.name}.png`,
                types: kSaved.map(({ extension, type, description }) => ({ description: say(description), accept: { [type]: [`.${extension}`] } })),
            });
            const chosen = kSaved.find(({ extension }) => handle.name.toLowerCase().endsWith(`.${extension}`)) ?? kSaved[0];
            const file = await handle.createWritable();
            await file.write(pictures[chosen.extension] ?? kFiles[chosen.extension](curve));
            await file.close();
        } catch (error) {
            if (error.name !== 'AbortError')
                complain(arg(say(PAGE_TEXTS.cannotSave), error.message));
        }
    }

    // Where the browser gives no clipboard for pictures, it says why.
    function copy() {
        if (!navigator.clipboard?.write || !window.ClipboardItem) {
            const why = window.isSecureContext ? PAGE_TEXTS.copyUnsupported : PAGE_TEXTS.copyNeedsHttps;
            complain(arg(say(PAGE_TEXTS.cannotCopy), say(why)));
            return;
        }
        navigator.clipboard.write([new ClipboardItem({ 'image/png': surface.png() })])
            .then(() => announce(say(PAGE_TEXTS.copied)))
            .catch((error) => complain(arg(say(PAGE_TEXTS.cannotCopy), error.message)));
    }

    // What is printed: the picture as its SVG runs, exact at 18.5 cm, with
    // its caption.
    function preparePrint(curve) {
        printed.innerHTML = new TextDecoder().decode(library.svg(curve.title, curve.description())).replace(/^<\?xml[^>]*\?>/, '');
        const caption = document.createElement('figcaption');
        caption.textContent = curve.text;
        printed.append(caption);
    }

    return {
        download,
        saveAs,
        copy,
        preparePrint,
        print(curve) {
            preparePrint(curve);
            window.print();
        },
    };
}
