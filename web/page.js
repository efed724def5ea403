// The program as a page: the panel's buttons and keys draw the curves with
// the curves library compiled to WebAssembly, on a surface whose every pixel
// is whole device pixels; the picture is copied, downloaded, printed and
// heard as in the window.
'use strict';

(() => {
    const surface = document.getElementById('surface');
    const panel = document.getElementById('panel');
    const controls = document.getElementById('controls');
    const status = document.getElementById('status');
    const fault = document.getElementById('fault');
    const printed = document.getElementById('print');
    surface.focus();

    // The panel laid out as the window lays it out, from its headings'
    // widths: the Cartesian buttons after their heading, the polar heading
    // and buttons after them, polar 9 between the rows. Places are in the
    // panel's pixels, its 1-pixel border included.
    function layOutPanel(headings, buttons) {
        const bevel = 2, gap = 4, button = { width: 26, height: 22 };
        const size = (label) => ({ width: Math.ceil(label.scrollWidth), height: Math.ceil(label.offsetHeight) });
        const [cartesianTop, cartesianBottom, polarTop] = headings.map(size);
        const left = bevel + 32;
        const firstRow = bevel + gap;
        const secondRow = firstRow + button.height + gap;
        const centredTop = (height) => firstRow + button.height / 2 - Math.trunc(height / 2);
        const row = (first, count, x, y) => {
            for (let i = 0; i < count; ++i)
                places[first + i] = [x + i * (button.width + gap), y];
        };
        const places = [];
        const labels = [[left, centredTop(cartesianTop.height)], [left, 32]];
        row(0, 6, left + cartesianBottom.width + 8, firstRow);
        row(6, 6, places[0][0], secondRow);
        const polarLeft = places[5][0] + button.width + 32;
        labels.push([polarLeft, centredTop(polarTop.height)], [polarLeft, 31]);
        row(12, 4, polarLeft + polarTop.width + 16, firstRow);
        row(16, 4, places[12][0], secondRow);
        places[20] = [places[15][0] + button.width + gap, firstRow + (secondRow - firstRow) / 2];
        const put = (element, [x, y]) => {
            element.style.left = `${x - 1}px`;
            element.style.top = `${y - 1}px`;
        };
        headings.forEach((heading, i) => put(heading, labels[i]));
        buttons.forEach((b, i) => put(b, places[i]));
    }
    // A button is named by its group's two-line heading, as in the window.
    const headingLines = [...panel.querySelectorAll('.heading')].map((line) => line.textContent);
    const kHeadings = { cartesian: headingLines.slice(0, 2).join(' '), polar: headingLines.slice(2).join(' ') };

    // The language as the program chooses it: the first of the user's
    // languages that it ships, else English; numbers as that language writes
    // them.
    function chooseLanguage(wanted, shipped) {
        for (const tag of wanted) {
            const code = tag.toLowerCase().split('-')[0];
            if (shipped.includes(code))
                return { code, tag };
        }
        return { code: 'en', tag: 'en' };
    }

    function arg(format, ...values) {
        return format.replace(/%([1-9])/g, (all, n) => (n <= values.length ? String(values[n - 1]) : all));
    }

    function start([wasm, translations]) {
        // A language is shipped when translations/ has its .ts file.
        const language = chooseLanguage(navigator.languages || [navigator.language], Object.keys(translations));
        const dictionary = translations[language.code] || {};
        const tr = (context, source) => (dictionary[context] && dictionary[context][source]) || source;
        const say = (text) => tr(text.context, text.source);
        const numbers = new Intl.NumberFormat(language.tag, { maximumSignificantDigits: 6 });
        const number = (value) => numbers.format(value);
        document.documentElement.lang = language.tag;

        const text = (pointer) => wasm.UTF8ToString(pointer);
        const width = wasm._sinuvel_surface_width();
        const height = wasm._sinuvel_surface_height();
        const textFormat = tr('curves', text(wasm._sinuvel_text_format()));
        const curves = Array.from({ length: wasm._sinuvel_curve_count() }, (unused, i) => {
            const title = arg(tr('curves', text(wasm._sinuvel_title_format(i))), number(wasm._sinuvel_number(i)));
            return {
                index: i,
                name: text(wasm._sinuvel_name(i)),
                polar: wasm._sinuvel_polar(i) !== 0,
                number: wasm._sinuvel_number(i),
                title,
                text: arg(textFormat, title, tr('curves', text(wasm._sinuvel_equation(i))), text(wasm._sinuvel_parameter(i)),
                    number(wasm._sinuvel_first(i)), number(wasm._sinuvel_last_in_pi(i)), number(wasm._sinuvel_step(i))),
            };
        });
        const withKey = (label, key) => `${label} (${key})`;

        let shown = null;
        const context = surface.getContext('2d', { alpha: false });

        // The surface's pixels as the last drawing left them, 1:1.
        function picture() {
            const rgba = new Uint8ClampedArray(wasm.HEAPU8.buffer, wasm._sinuvel_rgba(), width * height * 4);
            return new ImageData(rgba, width, height);
        }

        function pictureCanvas() {
            const canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = height;
            canvas.getContext('2d').putImageData(picture(), 0, 0);
            return canvas;
        }

        // As many canvas pixels as device pixels; a scaled surface is drawn
        // without smoothing, so each of its pixels is whole device pixels.
        function paint() {
            if (surface.width === width && surface.height === height) {
                context.putImageData(picture(), 0, 0);
                return;
            }
            context.imageSmoothingEnabled = false;
            context.drawImage(pictureCanvas(), 0, 0, surface.width, surface.height);
        }

        function fitToScreen() {
            const ratio = window.devicePixelRatio || 1;
            surface.width = Math.round(width * ratio);
            surface.height = Math.round(height * ratio);
            surface.style.width = `${surface.width / ratio}px`;
            surface.style.height = `${surface.height / ratio}px`;
            matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', fitToScreen, { once: true });
            if (shown)
                paint();
        }

        function announce(words) {
            status.textContent = words;
        }

        function show(curve) {
            stopSound();
            shown = curve;
            const failed = wasm._sinuvel_draw(curve.index);
            paint();
            surface.setAttribute('aria-label', curve.title);
            surface.title = curve.text;
            // What a screen reader says of it, as the window's: and that
            // Space plays its sound.
            surface.setAttribute('aria-description', arg(say(PAGE_TEXTS.playsItsSound), curve.text, keyName(commandNamed('play'))));
            fault.textContent = failed ? tr('curves', text(failed)) : '';
            announce(curve.title);
        }

        function step(by) {
            show(curves[(shown.index + by + curves.length) % curves.length]);
        }

        function download(name, blob) {
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = `sinuvel-${shown.name}.${name}`;
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }

        const png = () => new Promise((resolve) => pictureCanvas().toBlob(resolve, 'image/png'));

        function bytes(pointer) {
            return wasm.HEAPU8.slice(pointer, pointer + wasm._sinuvel_bytes_size());
        }

        function svg(title) {
            const size = wasm.lengthBytesUTF8(title) + 1;
            const pointer = wasm._malloc(size);
            wasm.stringToUTF8(title, pointer, size);
            const file = bytes(wasm._sinuvel_svg(pointer));
            wasm._free(pointer);
            return file;
        }

        function copy() {
            navigator.clipboard.write([new ClipboardItem({ 'image/png': png() })])
                .then(() => announce(say(PAGE_TEXTS.copied)))
                .catch((error) => { fault.textContent = arg(say(PAGE_TEXTS.cannotCopy), error.message); });
        }

        // What is printed: the picture as its SVG runs, exact at 18.5 cm,
        // with its caption.
        function preparePrint() {
            const svgText = new TextDecoder().decode(svg(shown.title)).replace(/^<\?xml[^>]*\?>/, '');
            printed.innerHTML = svgText;
            const caption = document.createElement('figcaption');
            caption.textContent = shown.text;
            printed.append(caption);
        }

        function print() {
            preparePrint();
            window.print();
        }

        // The sound plays from the same samples as the WAV file.
        let audio = null;
        let playing = null;
        const playButton = controls.querySelector('[data-command="play"]');

        function stopSound() {
            if (!playing)
                return;
            const source = playing;
            playing = null;
            source.stop();
            playButton.setAttribute('aria-pressed', 'false');
        }

        function playSound() {
            const wav = wasm._sinuvel_wav(shown.index);
            if (!window.AudioContext) {
                fault.textContent = say(PAGE_TEXTS.noSound);
                return;
            }
            const samples = new Int16Array(bytes(wav).buffer, 44);
            audio = audio || new AudioContext({ sampleRate: 48000 });
            const frames = samples.length / 2;
            const buffer = audio.createBuffer(2, frames, 48000);
            const left = buffer.getChannelData(0);
            const right = buffer.getChannelData(1);
            for (let f = 0; f < frames; ++f) {
                left[f] = samples[2 * f] / 32768;
                right[f] = samples[2 * f + 1] / 32768;
            }
            const source = audio.createBufferSource();
            source.buffer = buffer;
            source.connect(audio.destination);
            source.onended = () => {
                if (playing === source) {
                    playing = null;
                    playButton.setAttribute('aria-pressed', 'false');
                }
            };
            audio.resume();
            source.start();
            playing = source;
            playButton.setAttribute('aria-pressed', 'true');
        }

        const downloadPng = () => png().then((blob) => download('png', blob));
        const downloadSvg = () => download('svg', new Blob([svg(shown.title)], { type: 'image/svg+xml' }));
        const toggleSound = () => (playing ? stopSound() : playSound());
        const downloadSound = () => download('wav', new Blob([bytes(wasm._sinuvel_wav(shown.index))], { type: 'audio/wav' }));

        // What each of the program's commands does here; the page has no
        // exit. The table (its keys, its order) is the program's own.
        const kRun = {
            next: () => step(1),
            previous: () => step(-1),
            copy,
            save: downloadPng,
            print,
            play: toggleSound,
            stop: stopSound,
        };
        const kCommands = Array.from({ length: wasm._sinuvel_command_count() }, (unused, i) => {
            const name = text(wasm._sinuvel_command_name(i));
            const curve = curves[wasm._sinuvel_command_curve(i)];
            return {
                name,
                key: text(wasm._sinuvel_command_key(i)),
                shift: wasm._sinuvel_command_shift(i) !== 0,
                ctrl: wasm._sinuvel_command_control(i) !== 0,
                run: curve ? () => show(curve) : kRun[name],
            };
        }).filter((command) => command.run);
        const commandNamed = (name) => kCommands.find((command) => command.name === name);
        // A button takes Space as its own press.
        commandNamed('play').notOnButton = true;
        // The controls under the surface: the picture's commands, and the
        // downloads a page adds.
        const kControls = [
            { control: 'copy', label: say(PAGE_TEXTS.copy), command: commandNamed('copy') },
            { control: 'downloadPng', label: say(PAGE_TEXTS.downloadPng), command: commandNamed('save') },
            { control: 'downloadSvg', label: say(PAGE_TEXTS.downloadSvg), run: downloadSvg },
            { control: 'print', label: say(PAGE_TEXTS.print), command: commandNamed('print') },
            { control: 'play', label: say(PAGE_TEXTS.play), command: commandNamed('play') },
            { control: 'downloadSound', label: say(PAGE_TEXTS.downloadSound), run: downloadSound },
        ];

        // A key as a person reads it: Shift+F1, Ctrl+C, Space.
        function keyName({ key, shift = false, ctrl = false }) {
            const name = key === ' ' ? say(PAGE_TEXTS.space) : key.length === 1 ? key.toUpperCase() : key;
            return ctrl ? arg(say(PAGE_TEXTS.controlKey), name) : shift ? arg(say(PAGE_TEXTS.shiftKey), name) : name;
        }

        document.addEventListener('keydown', (event) => {
            if (event.altKey || event.metaKey)
                return;
            const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
            const command = kCommands.find((c) => c.key === key && !!c.shift === event.shiftKey && !!c.ctrl === event.ctrlKey);
            if (!command || (command.notOnButton && event.target instanceof HTMLButtonElement))
                return;
            event.preventDefault();
            command.run();
        });

        for (const { control, label, command, run } of kControls) {
            const button = controls.querySelector(`[data-command="${control}"]`);
            button.textContent = label;
            if (command)
                button.title = withKey(label, keyName(command));
            button.addEventListener('click', command ? command.run : run);
        }
        controls.setAttribute('aria-label', say(PAGE_TEXTS.pictureControls));

        curves.forEach((curve) => {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = String(curve.number);
            button.setAttribute('aria-label', `${curve.polar ? kHeadings.polar : kHeadings.cartesian} ${curve.number}`);
            const command = commandNamed(curve.name);
            button.title = withKey(curve.text, keyName(command));
            button.addEventListener('click', command.run);
            panel.append(button);
        });

        layOutPanel([...panel.querySelectorAll('.heading')], [...panel.querySelectorAll('button')]);
        window.addEventListener('beforeprint', preparePrint);
        fitToScreen();
        show(curves.find((curve) => curve.polar && curve.number === 2));
        requestAnimationFrame(() => {
            performance.mark('sinuvel-first-picture');
            document.documentElement.dataset.ready = '';
        });
        if ('serviceWorker' in navigator)
            navigator.serviceWorker.register('sw.js');
    }

    Promise.all([Sinuvel(), fetch('translations.json').then((response) => response.json())]).then(start);
})();
