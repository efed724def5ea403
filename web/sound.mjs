// The curve's sound, played from the curves library's own samples, the same
// as its WAV file's; the play control says whether it plays, and reads
// `labels.stop` while it does, else `labels.play`.
export function sound(library, control, labels) {
    let audio = null;
    let playing = null;

    function pressed(on) {
        control.setAttribute('aria-pressed', String(on));
        control.textContent = on ? labels.stop : labels.play;
    }

    function stop() {
        if (!playing)
            return;
        const source = playing;
        playing = null;
        source.stop();
        pressed(false);
    }

    // Starts `sound` ({ rate, channels }) now, through the page's one
    // AudioContext at the library's rate: its source, that context, and
    // the context's time it started at; null where the browser has no Web
    // Audio. `ended` is told the source once it has played out or stopped.
    function start({ rate, channels }, ended) {
        if (!window.AudioContext)
            return null;
        audio = audio || new AudioContext({ sampleRate: rate });
        const buffer = audio.createBuffer(channels.length, channels[0].length, rate);
        channels.forEach((samples, c) => buffer.copyToChannel(samples, c));
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.onended = () => ended(source);
        audio.resume();
        const at = audio.currentTime;
        source.start(at);
        return { source, audio, at };
    }

    // Plays the curve's sound; false where the browser has no Web Audio.
    function play(curve) {
        if (!window.AudioContext)
            return false;
        playing = start(library.sound(curve), (source) => {
            if (playing === source) {
                playing = null;
                pressed(false);
            }
        }).source;
        pressed(true);
        return true;
    }

    return {
        start,
        stop,
        // Plays, or stops what plays; false where it cannot play.
        toggle(curve) {
            if (!playing)
                return play(curve);
            stop();
            return true;
        },
    };
}
