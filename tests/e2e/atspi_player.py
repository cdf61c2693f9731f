"""The screen reader's side of the accessibility tests: reads the game through AT-SPI.

  atspi_player.py WORK tree       dumps the window's accessible tree to WORK/tree.txt and
                                  checks the roles and names a player hears
  atspi_player.py WORK actions    plays a flight through the controls' actions alone
  atspi_player.py WORK keyboard   plays a flight from the keyboard alone (xdotool) and
                                  listens to what the game announces

Exits 1 with one line per failed check.
"""

import os
import pathlib
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
heard = []  # (event type, text now shown)
# The window's title, the display name of the version record, as CTest passes it on.
TITLE = os.environ["ORBAVEL_WINDOW_TITLE"]


def complain(message):
    print(f"FAIL: {message}", file=sys.stderr)
    failures.append(message)


def pump(seconds, until=lambda: False, every=0.02):
    """Lets events arrive for up to `seconds`, or until the condition holds, looking every so
    often; the one way these scripts wait. Like the shell scripts' wait_until, it has a last
    look once the time is up, so a machine too slow to look often still gets one."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(every)
    return until()


def focus_game():
    """Gives the game's window the keyboard, as a player's click would."""
    game = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(TITLE)}$"],
        check=True, capture_output=True, text=True, timeout=10,
    ).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", game], check=True, timeout=5)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for child in app:
            if child is not None and child.name == TITLE:
                return child
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def by_name(window, name, role=None):
    for _, node in walk(window):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def must(window, name, role=None):
    node = by_name(window, name, role)
    if node is None:
        sys.exit(f"FAIL: no accessible object named {name!r}")
    return node


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"FAIL: {node.name!r} has no press action, only {names}")
    action.doAction(names.index("Press"))


def fuel(window):
    # The gauge only shows: it tells its amount in words, "99 sur 100", with nothing to set.
    return int(description(must(window, "Carburant", "progress bar")).split(" sur ")[0])


def description(node):
    return node.description or ""


def listen(window):
    # What a reader says is what the object shows when the change arrives.
    def on_event(event):
        source = event.source
        if source is None:
            return
        if event.type.endswith("focused"):
            if event.detail1:
                heard.append((event.type, source.name or ""))
            return
        text = source.description if event.type.endswith("description") else source.name
        heard.append((event.type, text or ""))

    pyatspi.Registry.registerEventListener(
        on_event,
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:state-changed:focused",
    )
    # The focus moves only in the window that has the keyboard.
    focus_game()
    # The game sends only what someone listens for, and learns of a new listener in its own
    # time; at rest its words may not change for a long while. A focus it is seen to move
    # shows that it now sends to us: the focus goes back and forth until it is, and ends on
    # Start, where Enter goes anyway.
    targets = [must(window, "Effacer orbites", "push button"), must(window, "Start", "push button")]

    def focus_told():
        for target in targets:
            since = len(heard)
            target.queryComponent().grabFocus()
            told = pump(1, lambda: ("object:state-changed:focused", target.name) in heard[since:])
        return told

    if not pump(20, focus_told):
        sys.exit("FAIL: the game never told the listener of a change of focus")


def said(kind, since=0):
    return [text for what, text in heard[since:] if what.endswith(kind)]


def countdown_heard(since):
    return [t for t in said("accessible-name", since) if t.endswith(" s")]


EXPECTED_TREE = [
    ("frame", TITLE),
    ("canvas", "Ciel"),
    ("link", "Site web du créateur"),
    ("panel", "Commandes de vol"),
    ("push button", "Start"),
    ("push button", "Poussée vers le haut"),
    ("push button", "Poussée vers le bas"),
    ("push button", "Poussée vers la gauche"),
    ("push button", "Poussée vers la droite"),
    ("push button", "Effacer orbites"),
    ("progress bar", "Carburant"),
    ("combo box", "Couleur d'orbite"),
    ("label", "Couleur d'orbite"),
    ("label", "Compte à rebours:"),
    ("label", "5 s"),
]


def check_tree(window, work):
    lines = []
    for depth, node in walk(window):
        states = node.getState()
        shown = "" if states.contains(pyatspi.STATE_SHOWING) else " (hidden)"
        lines.append(f"{'  ' * depth}{node.getRoleName()}: {node.name!r}{shown}")
        if node.description:
            lines.append(f"{'  ' * depth}  description: {node.description!r}")
    (pathlib.Path(work) / "tree.txt").write_text("\n".join(lines) + "\n")
    for role, name in EXPECTED_TREE:
        if by_name(window, name, role) is None:
            complain(f"no {role} named {name!r} in the tree (see tree.txt)")
    for depth, node in walk(window):
        if node.getRoleName() in ("push button", "link", "combo box") and not node.name:
            complain(f"a nameless {node.getRoleName()}")
    logo = by_name(window, "Site web du créateur", "link")
    if logo is not None:
        action = logo.queryAction()
        if action.nActions < 1 or action.getName(0) != "Press":
            complain("the logo link cannot be pressed")
        if logo.getState().contains(pyatspi.STATE_FOCUSABLE):
            complain("the logo link takes the focus")
    colors = by_name(window, "Couleur d'orbite", "combo box")
    if colors is not None:
        labels = [
            target.name
            for relation in colors.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))
        ]
        if "Couleur d'orbite" not in labels:
            complain(f"the colour box is labelled by {labels}, not by 'Couleur d'orbite'")
    start = by_name(window, "Start", "push button")
    if start is not None:
        action = start.queryAction()
        descriptions = [action.getDescription(i) for i in range(action.nActions)]
        if any(d.startswith(("Triggers", "Sets")) for d in descriptions):
            complain(f"Start's actions are described in English: {descriptions}")


def wait_for_crash(sky, seconds):
    return pump(seconds, lambda: "écrasé" in description(sky))


def play_by_actions(window):
    sky, start = must(window, "Ciel"), must(window, "Start", "push button")
    listen(window)
    if not pump(3, lambda: "attend son lancement" in description(sky)):
        complain(f"before the launch the sky says {description(sky)!r}")
    press(start)
    if not pump(10, lambda: "0 s" in countdown_heard(0)):
        complain(f"the countdown was heard as {countdown_heard(0)}")
    elif countdown_heard(0)[-5:] != ["4 s", "3 s", "2 s", "1 s", "0 s"]:
        complain(f"the countdown was heard as {countdown_heard(0)}")
    if not pump(3, lambda: "Le satellite monte" in description(sky)):
        complain(f"after the launch the sky says {description(sky)!r}")
    # Steering down brings the satellite back sooner.
    down = must(window, "Poussée vers le bas", "push button")
    for _ in range(20):
        press(down)
        pump(0.15)
    if not pump(3, lambda: fuel(window) == 80):
        complain(f"twenty presses of the down thrust left {fuel(window)} fuel, not 80")
    if not pump(3, lambda: "Carburant : 80" in description(sky)):
        complain(f"the sky does not tell the fuel left: {description(sky)!r}")
    if not wait_for_crash(sky, 60):
        complain(f"no crash was told; the sky says {description(sky)!r}")
    descriptions = said("accessible-description")
    if len(set(descriptions)) < 3:
        complain(f"the sky's words hardly changed during the flight: {descriptions}")
    if not start.getState().contains(pyatspi.STATE_ENABLED):
        complain("Start is not enabled again after the crash")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(0.1)


def play_by_keyboard(window):
    sky = must(window, "Ciel")
    listen(window)
    for flight in (1, 2):
        since = len(heard)
        key("Return")
        if not pump(10, lambda: "0 s" in countdown_heard(since)):
            complain(f"flight {flight}: Enter started no countdown ({countdown_heard(since)})")
            return
        if not pump(3, lambda: "Le satellite monte" in description(sky)):
            complain(f"flight {flight}: after the launch the sky says {description(sky)!r}")
        key("Return")
        key("KP_Enter")
        # Nothing may come of these: the tenth of a second after each key is all they get.
        if fuel(window) != 100:
            complain(f"flight {flight}: Enter during the flight spent fuel ({fuel(window)} left)")
        for _ in range(10):
            key("Down")
        key("KP_2")
        key("Up")
        if not pump(2, lambda: fuel(window) == 88):
            complain(f"flight {flight}: twelve arrow keys left {fuel(window)} fuel, not 88")
        for _ in range(10):
            key("Down")
        if not wait_for_crash(sky, 60):
            complain(f"flight {flight}: no crash was told; the sky says {description(sky)!r}")
            return


def wait_for_window():
    """The game's window once the accessibility bus shows it, or the test fails."""
    # Each look asks the bus for every program's windows: a few a second are enough.
    if not pump(20, lambda: find_window() is not None, every=0.2):
        sys.exit(f"FAIL: the accessibility bus shows no window named {TITLE}")
    return find_window()


def main():
    work, what = sys.argv[1], sys.argv[2]
    window = wait_for_window()
    {"tree": check_tree, "actions": lambda w, _: play_by_actions(w),
     "keyboard": lambda w, _: play_by_keyboard(w)}[what](window, work)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
