// The program as a page: the panel's buttons and the program's keys draw the
// curves with the curves library compiled to WebAssembly, and the picture is
// copied, downloaded, printed and heard as in the window.
import { about } from './about.mjs';
import { load } from './bridge.mjs';
import { downloads } from './downloads.mjs';
import { explore } from './explore.mjs';
import { panel } from './panel.mjs';
import { sound } from './sound.mjs';
import { surface } from './surface.mjs';
import { PAGE_TEXTS, arg, language } from './texts.mjs';

// Of the commands, those whose key held down means something again at each
// repeat: stepping on through the curves.
const kRepeating = new Set(['next', 'previous']);

export async function start(compiled, translations) {
    const library = await load(compiled);
    const spoken = language(translations);
    const { tr, say, number } = spoken;
    const element = (id) => document.getElementById(id);
    // The surface that takes the keys, an application holding the picture:
    // a screen reader passes its keys to an application with something in it.
    // Orca 43 takes an application for a document of its own, and decides
    // to pass it the keys as the focus comes to it from the page only when
    // it lies in another application: the plot around it is one.
    const application = element('surface');
    const canvas = element('picture');
    const controls = element('controls');
    const fault = element('fault');
    document.documentElement.lang = spoken.tag;

    const curves = library.curves.map((curve) => {
        const title = arg(tr('curves', curve.titleFormat), number(curve.number));
        let described = null;
        return {
            ...curve,
            title,
            text: arg(tr('curves', library.textFormat), title, tr('curves', curve.equation), curve.parameter,
                number(curve.first), number(curve.lastInPi), number(curve.step)),
            // Computed when first asked for: its sweep is read again.
            description: () => (described ??= library.describe(curve, title, spoken)),
        };
    });
    // Said again when it is the same: the live region hears a change.
    const announce = (words) => {
        const status = element('status');
        status.textContent = status.textContent === words ? `${words}\u00a0` : words;
    };
    const complain = (words) => { fault.textContent = words; };

    const shown = surface(canvas, library);
    // A command's title, as the program's table gives it.
    const titleOf = (name) => tr('commands', library.commands.find((command) => command.name === name).title);
    const heard = sound(library, controls.querySelector('[data-command="play"]'),
        { play: titleOf('play'), stop: titleOf('stop') });
    const explorer = explore({ library, spoken, canvas, keys: application, heard, announce, complain });
    const files = downloads({ surface: shown, library, language: spoken, announce, complain, printed: element('print') });
    let curve = null;

    // What a screen reader says of the surface, as of the window's: its
    // curve, and that Space plays its sound. What the focused surface is
    // named or described anew by, a screen reader may say at once, and the
    // live region then says the same: it is named and described anew only
    // while it has not the focus, so that a curve drawn is heard once, from
    // the live region. It has the focus from the start, named by the page's
    // heading until it loses it.
    function name() {
        application.removeAttribute('aria-labelledby');
        application.setAttribute('aria-label', curve.title);
        application.title = curve.text;
        application.setAttribute('aria-description', described.surfaceDescription(curve));
    }
    application.addEventListener('blur', () => name());

    function show(next) {
        heard.stop();
        curve = next;
        const failed = shown.draw(curve);
        if (document.activeElement !== application)
            name();
        element('caption').textContent = curve.text;
        complain(failed ? tr('curves', failed) : '');
        announce(explorer.drawn(curve, curve.title));
        described.show(curve);
    }

    // The surface at the largest side up to the picture's that the view
    // gives it: the window's width, and the height under the window's top,
    // yet never so small that it cannot be seen (scrolled to, then).
    const kAround = 6;
    const kMargin = 8;
    const kSmallest = 240;
    const frame = element('window');
    function fitSurface() {
        const panelAndBevels = frame.offsetHeight - canvas.offsetHeight;
        const top = frame.getBoundingClientRect().top + window.scrollY;
        const down = document.documentElement.clientHeight - top - panelAndBevels - kMargin;
        // Smaller than the picture, less the room its corner may move on by
        // (below).
        const fits = Math.min(frame.clientWidth - kAround, Math.max(down, kSmallest));
        shown.resize(fits >= shown.side ? fits : fits - (shown.unit() - 1));
        // Its corner moved on to whole device pixels, within the plot's bevel.
        const plot = application.parentElement;
        plot.style.padding = '';
        const corner = canvas.getBoundingClientRect();
        const onward = (at) => (Math.ceil(Math.round(at * 64) / 64 / shown.unit()) * shown.unit() - at);
        const [across, lower] = [onward(corner.left + window.scrollX), onward(corner.top + window.scrollY)];
        plot.style.paddingLeft = `${1 + across}px`;
        plot.style.paddingTop = `${1 + lower}px`;
        const main = document.querySelector('main');
        main.style.setProperty('--side', `${corner.height + lower}px`);
        const ratio = window.devicePixelRatio || 1;
        main.style.setProperty('--ring', `${Math.round(2 * ratio) / ratio}px`);
        main.style.setProperty('--ring-offset', Number.isInteger(ratio) ? '0px' : `${1 / ratio}px`);
    }

    const step = (by) => show(curves[(curve.index + by + curves.length) % curves.length]);
    const play = () => heard.toggle(curve) || complain(say(PAGE_TEXTS.noSound));

    // What each of the program's commands does here; the page has no exit.
    // The table (its keys, its order) is the program's own.
    const kRun = {
        next: () => step(1),
        previous: () => step(-1),
        copy: () => files.copy(),
        save: () => files.saveAs(curve),
        print: () => files.print(curve),
        play,
        stop: () => heard.stop(),
    };
    const kCommands = library.commands.map((command) => ({
        ...command,
        run: command.curve ? () => show(curves[command.curve.index]) : kRun[command.name],
    })).filter((command) => command.run);
    const commandNamed = (name) => kCommands.find((command) => command.name === name);
    // A button takes Space as its own press.
    commandNamed('play').notOnButton = true;
    const described = about({ library, language: spoken, controls, download: files.download, playKey: () => keyName(commandNamed('play')) });

    // A key as a person reads it: Shift+F1, Ctrl+C, Space.
    function keyName({ key, shift = false, ctrl = false }) {
        const kShown = { ' ': say(PAGE_TEXTS.space), Escape: say(PAGE_TEXTS.escape), ArrowRight: '→', ArrowLeft: '←' };
        const name = kShown[key] ?? (key.length === 1 ? key.toUpperCase() : key);
        return ctrl ? arg(say(PAGE_TEXTS.controlKey), name) : shift ? arg(say(PAGE_TEXTS.shiftKey), name) : name;
    }
    const withKey = (label, command) => `${label} (${keyName(command)})`;
    // The same key as aria-keyshortcuts writes it: Shift+F1, Control+C, Space.
    const shortcut = ({ key, shift = false, ctrl = false }) =>
        `${ctrl ? 'Control+' : ''}${shift ? 'Shift+' : ''}${key === ' ' ? 'Space' : key.length === 1 ? key.toUpperCase() : key}`;

    // The keypad's keys are left to the screen reader, as in the window.
    document.addEventListener('keydown', (event) => {
        if (event.altKey || event.metaKey || event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD)
            return;
        const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        const command = kCommands.find((c) => c.keys.some((k) => k.key === key && k.shift === event.shiftKey && k.ctrl === event.ctrlKey));
        if (!command || (command.notOnButton && event.target instanceof HTMLButtonElement))
            return;
        event.preventDefault();
        if (!event.repeat || kRepeating.has(command.name))
            command.run();
    });

    // The controls under the surface: the picture's commands, titled as
    // in the window, and the downloads a page adds.
    const kControls = [
        { control: 'copy', command: commandNamed('copy') },
        { control: 'downloadPng', label: PAGE_TEXTS.downloadPng, run: () => files.download('png', curve) },
        { control: 'downloadSvg', label: PAGE_TEXTS.downloadSvg, run: () => files.download('svg', curve) },
        { control: 'print', command: commandNamed('print') },
        { control: 'play', command: commandNamed('play') },
        { control: 'downloadSound', label: PAGE_TEXTS.downloadSound, run: () => files.download('wav', curve) },
    ];
    for (const { control, label, command, run } of kControls) {
        const button = controls.querySelector(`[data-command="${control}"]`);
        button.textContent = command ? titleOf(command.name) : say(label);
        if (command)
            button.setAttribute('aria-keyshortcuts', shortcut(command));
        button.addEventListener('click', command ? command.run : run);
    }
    controls.setAttribute('aria-label', say(PAGE_TEXTS.pictureControls));

    panel(element('panel'), library, {
        label: (c) => String(c.number),
        describe: (c) => withKey(curves[c.index].text, commandNamed(c.name)),
        press: (c) => commandNamed(c.name).run(),
        shortcut: (c) => shortcut(commandNamed(c.name)),
    });

    // Every command with the key a person is told, in the table's order.
    const keys = element('keys');
    keys.querySelector('summary').textContent = say(PAGE_TEXTS.keys);
    keys.querySelector('dl').replaceChildren(...kCommands.flatMap((command) => {
        const [key, title] = ['dt', 'dd'].map((tag) => document.createElement(tag));
        key.textContent = keyName(command);
        title.textContent = command.curve ? curves[command.curve.index].title : titleOf(command.name);
        return [key, title];
    }));

    // A control clicked or tapped does not take the focus, as the window's
    // buttons never take it: the surface keeps the keys, Space among them,
    // and a screen reader says only what the control did, not the surface
    // again. Where the browser has given it the focus all the same, it goes
    // back. Reached with the keyboard, a control keeps it.
    for (const group of [element('panel'), controls]) {
        group.addEventListener('mousedown', (event) => {
            if (event.target.closest('button'))
                event.preventDefault();
        });
        group.addEventListener('click', (event) => {
            if (event.detail > 0)
                application.focus({ preventScroll: true });
        });
    }

    window.addEventListener('beforeprint', () => files.preparePrint(curve));
    fitSurface();
    window.addEventListener('resize', fitSurface);
    show(curves.find((c) => c.polar && c.number === 2));
    // Shown once it works; the surface takes the keys from the start.
    document.documentElement.dataset.ready = '';
    application.focus({ preventScroll: true });
    requestAnimationFrame(() => performance.mark('sinuvel-first-picture'));
    if ('serviceWorker' in navigator)
        keepOffline(spoken, element('update'));
}

// The site kept for use offline by its service worker. A new build that
// the worker installs while the page is open is shown at the next load, or
// at once when the user asks for it; the first worker to take the page
// brings nothing new.
function keepOffline({ say }, update) {
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (!controlled) {
            controlled = true;
            return;
        }
        const load = document.createElement('button');
        load.type = 'button';
        load.textContent = say(PAGE_TEXTS.loadNewVersion);
        load.addEventListener('click', () => location.reload());
        update.replaceChildren(say(PAGE_TEXTS.newVersion), load);
    });
    navigator.serviceWorker.register('sw.js');
}
