"""Keys held as a player holds them, the X server repeating them, read through AT-SPI.

  held_keys.py plain     the game's keys reach it straight from the X server
  held_keys.py copied    a listener on the accessibility bus makes the game hand each key
                         to the screen reader first and take back its copy

Each row holds one key for 1.5 s and then taps the opposite one, which undoes the push and
comes after every repeat of the held key: once the tap's unit is spent, the hold has spent
all it will. Held, a steering key spends one unit and Enter or Space none; a second unit
beyond the tap's is a repeat that pressed again. The screen reader's switch is off, so the
keypad steers in both Num Lock states. Exits 1 with one line per failed row.
"""

import subprocess
import sys
import time

import pyatspi

from atspi_player import complain, failures, focus_game, must, pump, wait_for_window

HOLD_SECONDS = 1.5
# The keypad's 8, 2, 4 and 6 by their codes on the X server's keyboard, which send arrows
# with Num Lock off and digits with it on.
STEERING = [("Up", "Down"), ("Down", "Up"), ("Left", "Right"), ("Right", "Left"),
            ("80", "88"), ("88", "80"), ("83", "85"), ("85", "83")]
NAMES = {"80": "keypad 8", "88": "keypad 2", "83": "keypad 4", "85": "keypad 6"}


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def fuel(gauge):
    return int(gauge.queryValue().currentValue)


def flying(start):
    # Asked afresh: with nothing listened for, what the bus client keeps is never updated.
    start.clear_cache()
    return not start.getState().contains(pyatspi.STATE_ENABLED)


def launch(start):
    xdotool("key", "Return")
    # Start goes grey at the launch, five seconds of countdown on.
    if not pump(15, lambda: flying(start)):
        sys.exit("FAIL: Enter did not launch the satellite")


def hold_row(gauge, key, opposite, spends, where):
    name = f"{NAMES.get(key, key)} held {where}"
    before = fuel(gauge)
    xdotool("keydown", key)
    time.sleep(HOLD_SECONDS)  # the hold itself
    xdotool("keyup", key)
    xdotool("key", opposite)
    expected = before - spends - 1
    if not pump(10, lambda: fuel(gauge) <= expected):
        complain(f"{name}: the fuel went from {before} to {fuel(gauge)}, never to {expected}")
        return
    spent = before - fuel(gauge) - 1
    print(f"{name}: {spent} spent")
    if spent != spends:
        complain(f"{name}: {spent} units spent, not {spends}")


def play(window, mode):
    start = must(window, "Start", "push button")
    gauge = must(window, "Carburant", "progress bar")
    if mode == "copied":
        # Any listener at all turns on the game's hand-over of keys.
        pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    focus_game()
    phases = [(state, num_lock) for state in ("at rest", "in flight") for num_lock in ("off", "on")]
    for state, num_lock in phases:
        if num_lock == "on" or state == "in flight":
            xdotool("key", "Num_Lock")
        rows = [(key, opposite, 1) for key, opposite in STEERING]
        if state == "in flight":
            # First, while the flight is young: Enter would launch again after a crash.
            rows = [("Return", "Up", 0), ("space", "Down", 0)] + rows
        for key, opposite, spends in rows:
            # A flight that crashed mid-table goes on in a new one.
            if state == "in flight" and not flying(start):
                launch(start)
            hold_row(gauge, key, opposite, spends, f"{state}, Num Lock {num_lock}")


def main():
    mode = sys.argv[1]
    window = wait_for_window()
    play(window, mode)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
