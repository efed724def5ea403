// The curves library compiled to WebAssembly (bridge.cpp), as plain values:
// the catalogue, the command table, the panel's places, the surface's
// pixels, the files and the sound. Buffers are copied out of the
// WebAssembly memory before the next call can reuse or move them.
import Sinuvel from './sinuvel.mjs';

// Starts the library from its compiled module; a failure names its file.
export async function load(compiled) {
    const wasm = await new Promise((resolve, reject) => {
        Sinuvel({
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), reject);
                return {};
            },
        }).then(resolve, reject);
    }).catch((error) => { throw Object.assign(new Error(error.message), { file: 'sinuvel.wasm' }); });

    const text = (pointer) => wasm.UTF8ToString(pointer);
    // A View of bridge.cpp, { data, size } in bytes, as an array of Type.
    const view = (record, Type) => {
        const [data, size] = new Uint32Array(wasm.HEAPU8.buffer, record, 2);
        return new Type(wasm.HEAPU8.buffer, data, size / Type.BYTES_PER_ELEMENT);
    };
    const count = (name) => wasm[`_sinuvel_${name}_count`]();
    // A sound's View of channels one after the other as { rate, channels },
    // each channel's samples copied out.
    const soundAt = (record) => {
        const samples = view(record, Float32Array);
        const channels = wasm._sinuvel_sound_channels();
        const frames = samples.length / channels;
        return {
            rate: wasm._sinuvel_sound_rate(),
            channels: Array.from({ length: channels }, (unused, c) => samples.slice(c * frames, (c + 1) * frames)),
        };
    };
    // Runs `use` with the strings as UTF-8 in the WebAssembly memory.
    const withStrings = (strings, use) => {
        const pointers = strings.map((string) => {
            const size = wasm.lengthBytesUTF8(string) + 1;
            const pointer = wasm._malloc(size);
            wasm.stringToUTF8(string, pointer, size);
            return pointer;
        });
        try {
            return use(pointers);
        } finally {
            pointers.forEach((pointer) => wasm._free(pointer));
        }
    };

    const curves = Array.from({ length: count('curve') }, (unused, i) => ({
        index: i,
        name: text(wasm._sinuvel_name(i)),
        polar: wasm._sinuvel_polar(i) !== 0,
        number: wasm._sinuvel_number(i),
        titleFormat: text(wasm._sinuvel_title_format(i)),
        equation: text(wasm._sinuvel_equation(i)),
        parameter: text(wasm._sinuvel_parameter(i)),
        first: wasm._sinuvel_first(i),
        lastInPi: wasm._sinuvel_last_in_pi(i),
        step: wasm._sinuvel_step(i),
    }));
    // Each command's name ("polaire-2", "next", "copy"…), its keys as
    // KeyboardEvent.key names them, and the curve it draws. The first key
    // is the one a person is told, and also the command's own key, shift
    // and ctrl.
    const commands = Array.from({ length: count('command') }, (unused, i) => {
        const keys = Array.from({ length: wasm._sinuvel_command_key_count(i) }, (none, k) => ({
            key: text(wasm._sinuvel_command_key(i, k)),
            shift: wasm._sinuvel_command_shift(i, k) !== 0,
            ctrl: wasm._sinuvel_command_control(i, k) !== 0,
        }));
        const title = wasm._sinuvel_command_title(i);
        return { name: text(wasm._sinuvel_command_name(i)), title: title ? text(title) : null, ...keys[0], keys,
            curve: curves[wasm._sinuvel_command_curve(i)] };
    });

    // The exploring cursor's keys, named as the commands' are, each with
    // its move as the cursor takes it; `repeat` says the point again.
    const moveKeys = Array.from({ length: wasm._sinuvel_move_key_count() }, (unused, k) => ({
        key: text(wasm._sinuvel_move_key(k)),
        shift: wasm._sinuvel_move_shift(k) !== 0,
        ctrl: wasm._sinuvel_move_control(k) !== 0,
        move: wasm._sinuvel_move_of(k),
    }));
    const repeat = wasm._sinuvel_move_repeat();

    return {
        curves,
        commands,
        moveKeys,
        repeat,
        textFormat: text(wasm._sinuvel_text_format()),
        width: wasm._sinuvel_surface_width(),
        height: wasm._sinuvel_surface_height(),
        // Draws the curve on the surface; its fault's English message, or
        // null.
        draw: (curve) => {
            const fault = wasm._sinuvel_draw(curve.index);
            return fault ? text(fault) : null;
        },
        // The surface's RGBA pixels, valid until the next drawing.
        rgba: () => view(wasm._sinuvel_rgba(), Uint8ClampedArray),
        // The surface's PNG file, with the title and description in the
        // language of the tag where they are given.
        png: (title = '', description = '', tag = '') => withStrings([title, description, tag],
            (pointers) => view(wasm._sinuvel_png(...pointers), Uint8Array).slice()),
        // The surface's SVG file, with its title and description.
        svg: (title, description) => withStrings([title, description],
            (pointers) => view(wasm._sinuvel_svg(...pointers), Uint8Array).slice()),
        // The curve's long description, in the words and numbers of
        // `spoken` (texts.mjs's language).
        describe: (curve, title, spoken) => {
            wasm.translate = spoken.tr;
            return withStrings([title, spoken.decimalPoint, spoken.minus],
                (pointers) => new TextDecoder().decode(view(wasm._sinuvel_long_description(curve.index, ...pointers), Uint8Array)));
        },
        wav: (curve) => view(wasm._sinuvel_wav(curve.index), Uint8Array).slice(),
        // The curve's sound: its frames a second and each channel's samples.
        sound: (curve) => soundAt(wasm._sinuvel_sound(curve.index)),
        // Every heading's and curve button's { x, y, width, height } for the
        // headings' sizes, in the window's order (see bridge.cpp), and the
        // panel's width; the exit button the page does not have.
        panel: (sizes, panelWidth) => {
            const ints = view(wasm._sinuvel_panel(...sizes.flatMap(({ width, height }) => [width, height]), panelWidth),
                Int32Array);
            const rects = Array.from({ length: ints.length / 4 }, (unused, i) => {
                const [x, y, width, height] = ints.subarray(4 * i, 4 * i + 4);
                return { x, y, width, height };
            });
            return { headings: rects.slice(0, sizes.length), buttons: rects.slice(sizes.length, sizes.length + curves.length) };
        },
        // What the surface showing the curve is described as: its short
        // sentence and what its keys do, the play key as named, as describe
        // gives the long description.
        surfaceDescription: (curve, title, playKey, spoken) => {
            wasm.translate = spoken.tr;
            return withStrings([title, playKey, spoken.decimalPoint, spoken.minus],
                (pointers) => new TextDecoder().decode(view(wasm._sinuvel_surface_description(curve.index, ...pointers), Uint8Array)));
        },
        // The curve's landmarks, each { sample, names, parameter, x, y } as
        // the page writes them.
        landmarks: (curve, spoken) => {
            wasm.translate = spoken.tr;
            const rows = withStrings([spoken.decimalPoint, spoken.minus],
                (pointers) => new TextDecoder().decode(view(wasm._sinuvel_landmark_rows(curve.index, ...pointers), Uint8Array)));
            return rows.split('\n').filter((row) => row).map((row) => {
                const [sample, names, parameter, x, y] = row.split('\t');
                return { sample, names, parameter, x, y };
            });
        },
        // The surface's braille files: Unicode braille in UTF-8 (.txt) and
        // Braille ASCII (.brf).
        braille: () => view(wasm._sinuvel_braille(), Uint8Array).slice(),
        brf: () => view(wasm._sinuvel_brf(), Uint8Array).slice(),
        // The ring round the explorer's cursor: radius and width in surface
        // pixels, and its CSS colour.
        ring: {
            radius: wasm._sinuvel_ring_radius(),
            width: wasm._sinuvel_ring_width(),
            colour: `#${wasm._sinuvel_ring_rgb().toString(16).padStart(6, '0')}`,
        },
        // The curve swept and its landmarks found, for its cursor,
        // description and landmarks to come.
        prepare: (curve) => wasm._sinuvel_prepare(curve.index),
        // A cursor on the curve's first sample, its texts in the words and
        // numbers of `spoken`; null for a curve without a sample. It moves
        // by the moves of `moveKeys`.
        explore: (curve, spoken) => {
            wasm.translate = spoken.tr;
            const samples = withStrings([spoken.decimalPoint, spoken.minus],
                (pointers) => wasm._sinuvel_explore(curve.index, ...pointers));
            return samples === 0 ? null : {
                samples,
                move: (move) => text(wasm._sinuvel_explore_move(move)),
                said: () => text(wasm._sinuvel_explore_said()),
                index: () => wasm._sinuvel_explore_index(),
                pixel: () => ({ x: wasm._sinuvel_explore_column(), y: wasm._sinuvel_explore_row() }),
                // The cursor's tone, and the sound from the cursor with the
                // frame of the whole sound it starts at, as sound() gives it.
                tone: () => soundAt(wasm._sinuvel_explore_tone()),
                sound: () => ({ ...soundAt(wasm._sinuvel_explore_sound()), frame: wasm._sinuvel_explore_sound_frame() }),
                stopAt: (frame) => text(wasm._sinuvel_explore_stop_at(frame)),
            };
        },
    };
}
