// Exploring the curve shown, as the window does: Enter on the surface puts
// a cursor on the sweep's first sample; the arrows, Home, End and Page Down
// and Up move it, each move said in the live region, heard as its sample's
// tone and seen as a ring over the picture; Space plays the curve's sound
// from the cursor, and its stop moves the cursor to the sample then
// sounding; Escape ends it. While exploring, these keys are the cursor's,
// not the page's. The cursor, its texts and its sounds are the curves
// library's.
import { PAGE_TEXTS, arg } from './texts.mjs';

// How long a curve stays on the surface before it is swept for its first
// Enter: a user who stops on it hears its title first, while one stepping
// through the curves is not slowed. The largest take a frame and more to
// sweep in WebAssembly (17–21 ms for parametric 11), which the first Enter
// then no longer waits for.
const kSettled = 500;

// Over the surface, a canvas of its own for the ring, so that no copy,
// download or print of the picture ever holds it.
function ringOverlay(canvas, { width, height, ring }) {
    const overlay = document.createElement('canvas');
    overlay.className = 'ring';
    overlay.setAttribute('aria-hidden', 'true');
    overlay.style.position = 'absolute';
    overlay.style.pointerEvents = 'none';
    // Above the surface, whatever layer the page's style puts it on.
    overlay.style.zIndex = '2';
    canvas.after(overlay);
    if (getComputedStyle(canvas.parentElement).position === 'static')
        canvas.parentElement.style.position = 'relative';
    let pixel = null;

    // Laid over the surface as it is now, device pixel for device pixel.
    function paint() {
        overlay.width = canvas.width;
        overlay.height = canvas.height;
        Object.assign(overlay.style, {
            left: `${canvas.offsetLeft + canvas.clientLeft}px`, top: `${canvas.offsetTop + canvas.clientTop}px`,
            width: `${canvas.clientWidth}px`, height: `${canvas.clientHeight}px`,
        });
        overlay.hidden = !pixel;
        if (!pixel)
            return;
        const context = overlay.getContext('2d');
        context.setTransform(overlay.width / width, 0, 0, overlay.height / height, 0, 0);
        context.strokeStyle = ring.colour;
        context.lineWidth = ring.width;
        context.beginPath();
        // The pixel's centre is half a pixel into it.
        context.arc(pixel.x + 0.5, pixel.y + 0.5, ring.radius, 0, 2 * Math.PI);
        context.stroke();
    }
    new ResizeObserver(paint).observe(canvas);

    return (at) => {
        pixel = at;
        paint();
    };
}

// The explorer of the surface's curve: `drawn(curve, title)` is told of
// each curve drawn and returns what to say of it; `canvas` is the picture
// the ring goes over, `keys` the element whose keys it takes; `announce`
// says a text in the page's live region, `complain` a fault.
export function explore({ library, spoken, canvas, keys, heard, announce, complain }) {
    const ring = ringOverlay(canvas, library);
    let shown = null;    // the curve on the surface
    let cursor = null;   // the library's cursor, while exploring
    let playing = null;  // the explorer's tone or sound: its source, and the frame a sound was entered at
    let preparing;       // the timer that prepares the shown curve for its first Enter

    function silence() {
        if (!playing)
            return;
        const { source } = playing;
        playing = null;
        source.stop();
    }

    // Plays `sound` ({ rate, channels }) in place of any other; false where
    // the browser has no Web Audio.
    function play(sound, entered = -1) {
        heard.stop();
        silence();
        const started = heard.start(sound, (source) => {
            if (playing?.source === source)
                playing = null;
        });
        if (!started)
            return false;
        playing = { ...started, entered, rate: sound.rate };
        return true;
    }

    // The ring and the tone of the cursor's sample.
    function showCursor() {
        ring(cursor.pixel());
        play(cursor.tone());
    }

    // A new cursor on the shown curve's first sample; false for a curve
    // without a sample.
    function begin() {
        cursor = library.explore(shown, spoken);
        if (!cursor) {
            end();
            return false;
        }
        showCursor();
        return true;
    }

    function end() {
        const was = cursor !== null;
        heard.stop();
        silence();
        cursor = null;
        ring(null);
        if (was)
            announce(spoken.say(PAGE_TEXTS.exploringEnded));
    }

    const soundPlaying = () => playing !== null && playing.entered >= 0;

    function playOrStop() {
        if (!soundPlaying()) {
            const sound = cursor.sound();
            if (!play(sound, sound.frame))
                complain(spoken.say(PAGE_TEXTS.noSound));
            return;
        }
        const { entered, at, rate, audio } = playing;
        const reached = entered + Math.floor((audio.currentTime - at) * rate);
        silence();
        const text = cursor.stopAt(reached);
        showCursor();
        announce(text);
    }

    function apply(move) {
        const text = cursor.move(move);
        if (move !== library.repeat)
            showCursor();
        else if (playing)
            playing.entered = -1;
        announce(text);
    }

    // The keypad stays the screen reader's, as in the window.
    keys.addEventListener('keydown', (event) => {
        if (event.altKey || event.metaKey || event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD)
            return;
        const plain = !event.shiftKey && !event.ctrlKey;
        const moved = library.moveKeys.find((k) => k.key === event.key && k.shift === event.shiftKey && k.ctrl === event.ctrlKey);
        let act = null;
        if (!cursor)
            act = plain && event.key === 'Enter' && !event.repeat ? () => begin() && announce(cursor.said()) : null;
        else if (plain && event.key === ' ')
            act = () => event.repeat || playOrStop();
        else if (plain && event.key === 'Escape')
            act = () => (soundPlaying() ? playOrStop() : end());
        else if (moved)
            act = () => apply(moved.move);
        if (!act)
            return;
        // Taken before the page's own keys see it.
        event.preventDefault();
        event.stopPropagation();
        act();
    });

    return {
        // What to say once a curve is drawn: its title, and while exploring,
        // the first sample of the new curve, where the cursor now is.
        drawn(curve, title) {
            shown = curve;
            clearTimeout(preparing);
            preparing = setTimeout(() => library.prepare(curve), kSettled);
            if (!cursor || !begin())
                return title;
            return arg(spoken.say(PAGE_TEXTS.titleAndPoint), title, cursor.said());
        },
    };
}
