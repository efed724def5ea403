"""Runs the system's Orca with its debug log written to a file line by line,
as one screen reader among others on the machine.

Usage: /usr/bin/python3 orca_run.py LOG [ORCA_OPTION...]

Orca opens its --debug-file block-buffered, so a reader of the file would see
what was spoken only kilobytes later; the log is opened here instead, line
buffered, with Orca's own debug level for --debug. Orca also refuses to start
while any other process of the user is named "orca", and its --replace kills
every one of them: this Orca keeps Python's process name, and looks for no
other, so that sessions of their own, each on its own display and bus, do not
meet.
"""
import importlib.machinery
import importlib.util
import sys


def main():
    if len(sys.argv) < 2:
        print("usage: orca_run.py LOG [ORCA_OPTION...]", file=sys.stderr)
        return 2
    log = sys.argv[1]
    sys.argv = ["orca"] + sys.argv[2:]

    loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
    command = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(command)

    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

    command.otherOrcas = lambda: []
    command.setProcessName = lambda name: False
    return command.main()


if __name__ == "__main__":
    sys.exit(main())
