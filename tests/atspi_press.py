"""Presses a button of the running Sinuvel through its AT-SPI action, as a
screen reader user would, and reports what the surface then says.

Usage: atspi_press.py BUTTON_NAME
Prints two lines: the surface's accessible name after the press, and the
names it was told of through accessible-name change events. Exits 1 when
the program, the button or the surface cannot be found.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def main():
    button_name = sys.argv[1]
    app = find_application("sinuvel")
    if app is None:
        print("no application named sinuvel on the AT-SPI bus", file=sys.stderr)
        return 1
    button = pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == button_name)
    surface = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE)
    if button is None or surface is None:
        print("button or surface not found", file=sys.stderr)
        return 1

    told = []

    def on_name(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_IMAGE:
            told.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    def press():
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        return False

    GLib.timeout_add(300, press)
    GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()

    print(surface.name)
    print("|".join(told))
    return 0


if __name__ == "__main__":
    sys.exit(main())
