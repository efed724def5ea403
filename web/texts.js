// The page's own texts, written in English and translated in
// translations/*.ts beside the program's: lupdate reads this file with the
// program's sources, so it is kept to plain ES5. Each is the pair the page
// looks its translation up by.
var QT_TRANSLATE_NOOP = function (context, text) {
    return { context: context, source: text };
};

var PAGE_TEXTS = {
    copy: QT_TRANSLATE_NOOP("commands", "Copy picture"),
    copied: QT_TRANSLATE_NOOP("app::PictureActions", "Picture copied"),
    print: QT_TRANSLATE_NOOP("commands", "Print…"),
    downloadPng: QT_TRANSLATE_NOOP("Page", "Download PNG"),
    downloadSvg: QT_TRANSLATE_NOOP("Page", "Download SVG"),
    play: QT_TRANSLATE_NOOP("commands", "Play the sound"),
    downloadSound: QT_TRANSLATE_NOOP("Page", "Download the sound"),
    //: The surface's description: its curve's sentence, then the key that
    //: plays its sound.
    playsItsSound: QT_TRANSLATE_NOOP("app::SoundActions", "%1. %2 plays its sound."),
    pictureControls: QT_TRANSLATE_NOOP("Page", "The picture"),
    cannotCopy: QT_TRANSLATE_NOOP("Page", "The picture could not be copied: %1"),
    noSound: QT_TRANSLATE_NOOP("Page", "This browser cannot play sound."),
    //: A key with Shift held, as a key's name is shown: Shift+F1.
    shiftKey: QT_TRANSLATE_NOOP("Page", "Shift+%1"),
    //: A key with Ctrl held: Ctrl+C.
    controlKey: QT_TRANSLATE_NOOP("Page", "Ctrl+%1"),
    space: QT_TRANSLATE_NOOP("Page", "Space")
};
