// The command panel: a button for each curve, named by its group's two-line
// heading as in the window, every heading and button placed where the window
// places them for the sizes the headings take here.
export function panel(element, library, { label, describe, press }) {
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
        button.addEventListener('click', () => press(curve));
        element.append(button);
        return button;
    });

    // Places are the panel's from its outer corner; the page's are from
    // inside its 1-pixel border.
    const inWindowOrder = [cartesianBottom, cartesianTop, polarTop, polarBottom];
    const size = (heading) => ({ width: heading.scrollWidth, height: heading.offsetHeight });
    const places = library.panel(inWindowOrder.map(size), element.offsetWidth);
    const put = (control, { x, y }) => {
        control.style.left = `${x - element.clientLeft}px`;
        control.style.top = `${y - element.clientTop}px`;
    };
    inWindowOrder.forEach((heading, i) => put(heading, places.headings[i]));
    buttons.forEach((button, i) => put(button, places.buttons[i]));
}
