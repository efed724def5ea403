// The curve's sound, played from the curves library's own samples, the same
// as its WAV file's; the play control says whether it plays, and reads
// `labels.stop` while it does, else `labels.play`.
export function sound(library, control, labels) {
    let audio = null;
    let playing = null;

    // The page's one AudioContext, at the library's rate.
    const context = (rate) => (audio = audio || new AudioContext({ sampleRate: rate }));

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

    // Plays the curve's sound; false where the browser has no Web Audio.
    function play(curve) {
        if (!window.AudioContext)
            return false;
        const { rate, channels } = library.sound(curve);
        audio = context(rate);
        const buffer = audio.createBuffer(channels.length, channels[0].length, rate);
        channels.forEach((samples, c) => buffer.copyToChannel(samples, c));
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        source.onended = () => {
            if (playing === source) {
                playing = null;
                pressed(false);
            }
        };
        audio.resume();
        source.start();
        playing = source;
        pressed(true);
        return true;
    }

    return {
        // The AudioContext the page's sounds share; null where the browser
        // has no Web Audio.
        context: (rate) => (window.AudioContext ? context(rate) : null),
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
