// The command panel: a button for each curve, named by its group's two-line
// heading as in the window, every heading and button placed where the window
// places them for the sizes the headings take here.
export function panel(element, library, { label, describe, press, shortcut }) {
    const headings = [...element.querySelectorAll('.heading')];
    // On the page: "Equations", "carthésiennes", "Equations", "polaires".
    const [cartesianTop, cartesianBottom, polarTop, polarBottom] = headings;
    const groupName = (first, second) => `${first.textContent} ${second.textContent}`;
    const groups = { cartesian: groupName(cartesianTop, cartesianBottom), polar: groupName(polarTop, polarBottom) };

    const buttons = library.curves.map((curve) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = label(curve);
        button.setAttribute('aria-label', `${curve.polar ? groups.polar : groups.cartesian} ${label(curve)}`);
        button.title = describe(curve);
        button.setAttribute('aria-keyshortcuts', shortcut(curve));
        button.addEventListener('click', () => press(curve));
        button.dataset.family = curve.polar ? 'polar' : 'cartesian';
        return button;
    });
    // Each group's buttons after its heading, in the order they are seen
    // and read.
    cartesianBottom.after(...buttons.filter((button) => button.dataset.family === 'cartesian'));
    polarBottom.after(...buttons.filter((button) => button.dataset.family === 'polar'));

    // Places are the panel's from its outer corner; the page's are from
    // inside its 1-pixel border.
    const inWindowOrder = [cartesianBottom, cartesianTop, polarTop, polarBottom];
    const size = (heading) => ({ width: heading.scrollWidth, height: heading.offsetHeight });
    const put = (control, { x, y }) => {
        control.style.left = `${x - element.clientLeft}px`;
        control.style.top = `${y - element.clientTop}px`;
    };
    // Only where the panel is laid out as the window's (page.css flows it on
    // narrow screens and under a finger), again whenever it comes back.
    function place() {
        if (getComputedStyle(buttons[0]).position !== 'absolute')
            return;
        const places = library.panel(inWindowOrder.map(size), element.offsetWidth);
        inWindowOrder.forEach((heading, i) => put(heading, places.headings[i]));
        buttons.forEach((button, i) => put(button, places.buttons[i]));
    }
    place();
    new ResizeObserver(place).observe(element);
}
