// The page's own texts, written in English and translated in
// translations/*.ts beside the program's (lupdate reads this module with the
// program's sources: each text is the pair the page looks its translation
// up by), and the language the page speaks.

function QT_TRANSLATE_NOOP(context, text) {
    return { context, source: text };
}

export const PAGE_TEXTS = {
    copied: QT_TRANSLATE_NOOP("app::PictureActions", "Picture copied"),
    downloadPng: QT_TRANSLATE_NOOP("Page", "Download PNG"),
    downloadSvg: QT_TRANSLATE_NOOP("Page", "Download SVG"),
    //: The disclosure that lists every command with its key.
    keys: QT_TRANSLATE_NOOP("Page", "Keys"),
    downloadSound: QT_TRANSLATE_NOOP("Page", "Download the sound"),
    pictureControls: QT_TRANSLATE_NOOP("Page", "The picture"),
    cannotCopy: QT_TRANSLATE_NOOP("Page", "The picture could not be copied: %1"),
    //: Why the picture cannot be copied: a browser gives the clipboard
    //: only to pages served over HTTPS (or from the same computer).
    copyNeedsHttps: QT_TRANSLATE_NOOP("Page", "the browser lets only a page served over HTTPS copy"),
    //: Why the picture cannot be copied: the browser has no clipboard for
    //: pictures.
    copyUnsupported: QT_TRANSLATE_NOOP("Page", "this browser cannot copy a picture"),
    noSound: QT_TRANSLATE_NOOP("Page", "This browser cannot play sound."),
    //: The kinds of file the save dialog offers.
    pngFile: QT_TRANSLATE_NOOP("Page", "PNG picture"),
    svgFile: QT_TRANSLATE_NOOP("Page", "SVG picture"),
    wavFile: QT_TRANSLATE_NOOP("Page", "WAV sound"),
    cannotSave: QT_TRANSLATE_NOOP("Page", "The file could not be saved: %1"),
    //: Ctrl+S where the browser offers no save dialog to choose a format.
    noSaveDialog: QT_TRANSLATE_NOOP("Page", "This browser has no save dialog: the picture is downloaded as PNG."),
    //: A key with Shift held, as a key's name is shown: Shift+F1.
    shiftKey: QT_TRANSLATE_NOOP("Page", "Shift+%1"),
    //: A key with Ctrl held: Ctrl+C.
    controlKey: QT_TRANSLATE_NOOP("Page", "Ctrl+%1"),
    space: QT_TRANSLATE_NOOP("Page", "Space"),
    //: The Escape key, as a keyboard names it.
    escape: QT_TRANSLATE_NOOP("Page", "Esc"),
    //: Said when a new build of the page has been installed while it is
    //: open.
    newVersion: QT_TRANSLATE_NOOP("Page", "A new version of Sinuvel is ready."),
    loadNewVersion: QT_TRANSLATE_NOOP("Page", "Load it"),
    //: The disclosure under the picture: its description, landmarks and
    //: braille.
    aboutCurve: QT_TRANSLATE_NOOP("Page", "About this curve"),
    landmarks: QT_TRANSLATE_NOOP("Page", "Landmarks"),
    //: The landmarks' table: the heading of the sample's number.
    point: QT_TRANSLATE_NOOP("Page", "Point"),
    //: The landmarks' table: the heading of what each landmark is.
    landmarkNames: QT_TRANSLATE_NOOP("Page", "Landmark"),
    inBraille: QT_TRANSLATE_NOOP("Page", "The picture in braille"),
    downloadBraille: QT_TRANSLATE_NOOP("Page", "Download braille"),
    //: Braille ASCII, the file a braille embosser prints.
    downloadBrf: QT_TRANSLATE_NOOP("Page", "Download for an embosser"),
    exploringEnded: QT_TRANSLATE_NOOP("app::Explorer", "Exploring ended"),
    //: A curve's title, then what is said of the cursor on its first sample;
    //: or what was said, then why no tone is heard.
    titleAndPoint: QT_TRANSLATE_NOOP("app::Explorer", "%1. %2"),
};

// "%1 and %2" with its values.
export function arg(format, ...values) {
    return format.replace(/%([1-9])/g, (all, n) => (n <= values.length ? String(values[n - 1]) : all));
}

// The language as the program chooses it: the first of the user's languages
// that it ships (a language is shipped when translations/ has its .ts file),
// else English; numbers as that language writes them.
export function language(translations) {
    const shipped = Object.keys(translations);
    const wanted = navigator.languages || [navigator.language];
    const chosen = wanted.map((tag) => ({ tag, code: tag.toLowerCase().split('-')[0] }))
        .find(({ code }) => shipped.includes(code)) ?? { code: 'en', tag: 'en' };
    const dictionary = translations[chosen.code] || {};
    const tr = (context, source) => (dictionary[context] && dictionary[context][source]) || source;
    const numbers = new Intl.NumberFormat(chosen.tag, { maximumSignificantDigits: 6 });
    const part = (value, type) => numbers.formatToParts(value).find((p) => p.type === type).value;
    return {
        tag: chosen.tag,
        tr,
        decimalPoint: part(1.5, 'decimal'),
        minus: part(-1, 'minusSign'),
        say: (text) => tr(text.context, text.source),
        number: (value) => numbers.format(value),
    };
}
