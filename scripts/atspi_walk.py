#!/usr/bin/python3
"""Walks the windows of a league day the way a screen reader meets them, through AT-SPI.

Run by scripts/atspi_check.sh inside a virtual display and a D-Bus session of its own, with the
league of tests/season/data in a temporary home. Starts the accessibility bus and the program,
then opens, one after the other, the database chooser, the main window's golfer and course pages,
the save question, Open Event, the event window, a score card, the money totals with the
Stableford points dialog, Print Selection, Score Card Games, Page Setup, the three reports, help
and Preferences. In each window every control (button, check box, field, popup, list ...) must
have a name, read from the control or from the label it is labelled by, and no part of a window
may be announced as a window of its own; the save question must show its three buttons as push
buttons named by their captions.

Nothing here waits a fixed time: every step waits for what it needs (a window, a control, a
state) and gives up after STEP_TIMEOUT seconds, which only a broken program reaches.

Usage: atspi_walk.py PROGRAM LOGFILE
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

STEP_TIMEOUT = float(os.environ.get("ATSPI_STEP_TIMEOUT", "60"))
LAUNCHER_CANDIDATES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# What a user presses, ticks, chooses, edits or reads a value from: each needs a name.
CONTROLS = {"push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
            "password text", "spin button", "slider", "page tab", "list", "list box", "table",
            "tree table", "tree", "link", "menu button"}
# Their rows and cells are their content, not controls of their own: not walked.
CONTENTS = {"table", "tree table", "list", "list box", "tree", "combo box"}
WINDOWS = {"frame", "dialog", "window", "alert", "file chooser", "color chooser"}

KEY_DOWN, KEY_END, KEY_RETURN = 0xFF54, 0xFF57, 0xFF0D

faults = []


_start = time.monotonic()


def log(text):
    print("%6.1f s  %s" % (time.monotonic() - _start, text), flush=True)


# ---- waiting --------------------------------------------------------------------------------------

def wait_for(what, condition, timeout=None):
    """The first true value of condition(), asked again and again until it comes."""
    deadline = time.monotonic() + (timeout or STEP_TIMEOUT)
    while True:
        try:
            found = condition()
        except Exception:   # a node that went away while it was asked about
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise SystemExit("waited %.0f s in vain for %s; windows: %s" % (timeout or STEP_TIMEOUT, what,
                                                                              window_list()))
        time.sleep(0.05)


# ---- the program's accessibility tree ---------------------------------------------------------------

def program():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "Tolvane":
            return candidate
    return None


def windows():
    app = program()
    if app is None:
        return []
    return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if w is not None]


def window_list():
    try:
        return ["%s %r" % (w.getRoleName(), w.name) for w in windows()]
    except Exception as e:
        return [str(e)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(name=None, role=None):
    """The showing window with this title (and role), once it is there."""
    def look():
        for w in windows():
            if (name is None or w.name == name) and (role is None or w.getRoleName() == role) and showing(w):
                return w
        return None
    return wait_for("the %s %r" % (role or "window", name), look)


def closed(test, what):
    wait_for(what + " to close", lambda: not any(test(w) for w in windows()))


def nodes_of(node, out=None, depth=0):
    """(node, role, depth) of `node` and everything showing below it, contents left out."""
    if out is None:
        out = []
    role = node.getRoleName()
    out.append((node, role, depth))
    if role in CONTENTS or depth > 40:
        return out
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None and showing(child):
            nodes_of(child, out, depth + 1)
    return out


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name.strip():
                    return target.name.strip()
    return ""


def spoken_name(node, role):
    """What a screen reader announces a control as: its name or the label it is labelled by (a
    popup's own name is its value)."""
    name = (node.name or "").strip()
    if role == "combo box" or not name:
        name = label_of(node) or name
    return name


def check(win, title):
    """Every control of the window has a name, and nothing inside it is a window of its own."""
    found = nodes_of(win)
    problems = []
    if not (win.name or "").strip():
        problems.append("the %s has no title" % win.getRoleName())
    for node, role, depth in found:
        if depth > 0 and role in WINDOWS:
            problems.append("a %s inside the window: %r" % (role, node.name))
        if role in CONTROLS and not spoken_name(node, role):
            parent = node.parent
            problems.append("%s without a name (in %s %r)" % (role, parent.getRoleName() if parent else "-",
                                                               parent.name if parent else ""))
    log("%-28s %3d nodes%s" % (title, len(found), "" if not problems else "; UNNAMED: " + "; ".join(problems)))
    faults.extend(title + ": " + p for p in problems)
    return found


def find(win, role, name=None):
    def look():
        for node, r, _ in nodes_of(win):
            if r == role and (name is None or node.name == name):
                return node
        return None
    return wait_for("%s %r in %r" % (role, name, win.name), look)


# ---- acting as the user -----------------------------------------------------------------------------

_bus = []


def a11y_bus():
    if not _bus:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        _bus.append(Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None))
    return _bus[0]


def press(node):
    """Runs the control's press action, as a screen reader does. The call's answer is not awaited:
    the program gives it once the press is over, and a press that opens a modal window is over
    only when that window has closed."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "Toggle"):
            a11y_bus().call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
                            GLib.Variant("(i)", (i,)), None, Gio.DBusCallFlags.NONE, -1, None, None, None)
            a11y_bus().flush_sync(None)
            return
    raise SystemExit("%s %r has no press action" % (node.getRoleName(), node.name))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def focus_by_click(node):
    """Clicks into the control (its window comes to the front with it) and waits for its focus."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + w - 4, y + h // 2, "b1c")
    wait_for("the focus in %s %r" % (node.getRoleName(), node.name),
             lambda: node.getState().contains(pyatspi.STATE_FOCUSED))


def choose_last(popup):
    """Opens the popup and takes its last item with the keyboard."""
    press(popup)
    wait_for("the popup's list", lambda: popup.getState().contains(pyatspi.STATE_EXPANDED)
             and popup.getChildAtIndex(0).getState().contains(pyatspi.STATE_FOCUSED))
    key(KEY_END)
    key(KEY_RETURN)


def select_row(list_node, text):
    """Selects the row whose first cell reads `text`."""
    table = list_node.queryTable()
    rows = wait_for("the row %r in %r" % (text, list_node.name),
                    lambda: [r for r in range(table.nRows) if table.getAccessibleAt(r, 0).name == text])
    table.addRowSelection(rows[0])


# ---- the league day ---------------------------------------------------------------------------------

def walk_league_day():
    chooser = window("Select DB", "dialog")
    check(chooser, "chooser")
    press(find(chooser, "push button", "Continue"))

    main_title = "Tolvane: Harbour League_2026"
    main = window(main_title, "frame")
    find(main, "tree", "Golfers")
    found = check(main, "main window, golfers")
    buttons = [n.name for n, r, _ in found if r == "push button"]
    for caption in ("Events", "Full Report", "Preferences"):
        if caption not in buttons:
            faults.append("main window: %r is not a push button" % caption)
    press(find(main, "page tab", "Courses"))
    select_row(find(main, "tree", "Courses"), "Merrowind Links")
    find(main, "table", "Tees")
    check(main, "main window, courses")

    # An edited golfer: going to the events asks whether to save.
    press(find(main, "page tab", "Golfers"))
    select_row(find(main, "tree", "Golfers"), "Ann")
    first = find(main, "text", "First")
    wait_for("Ann on show", lambda: first.queryText().getText(0, -1) == "Ann")
    focus_by_click(first)
    key(KEY_END)
    key(ord("e"))
    wait_for("the typed letter", lambda: first.queryText().getText(0, -1) == "Anne")
    press(find(main, "push button", "Events"))
    question = window("Tolvane", "alert")
    found = check(question, "save question")
    buttons = sorted(n.name for n, r, _ in found if r == "push button")
    log("save question: push buttons %r" % buttons)
    if buttons != sorted(["Save", "Continue", "Don't Save."]):
        faults.append("save question: push buttons %r" % buttons)
        raise SystemExit("the save question cannot be answered through its buttons")
    press(find(question, "push button", "Don't Save."))

    opening = window("Open Event", "dialog")
    check(opening, "Open Event")
    select_row(find(opening, "tree", "Previous Events"), "Week 3")
    press(find(opening, "push button", "Open"))
    closed(lambda w: w.name == "Open Event", "Open Event")
    event = window("Vext Events", "frame")
    find(event, "tree", "Group 3")
    check(event, "event window")

    press(find(event, "push button", "Score card of group 1"))
    card = window("Score Card", "dialog")
    find(card, "table", "Scores")
    check(card, "score card")
    press(find(card, "push button", "Cancel"))
    closed(lambda w: w.name == "Score Card", "the score card")

    press(find(event, "push button", "View results"))
    money = window("Set Money Totals", "frame")
    check(money, "money totals")
    choose_last(find(money, "combo box", "Select Stat"))   # "Stableford Results" asks for the points
    points = window("Points for Stableford Scoring", "dialog")
    check(points, "Stableford points")
    press(find(points, "push button", "Set"))
    closed(lambda w: w.name == "Points for Stableford Scoring", "the Stableford points")
    press(find(money, "push button", "Done"))
    closed(lambda w: w.name == "Set Money Totals", "the money totals")

    press(find(event, "push button", "Print Options"))
    selection = window("Print Selection", "dialog")
    check(selection, "Print Selection")
    press(find(selection, "push button", "Print"))   # score cards, the first choice
    games = window("Score Card Games", "dialog")
    check(games, "Score Card Games")
    press(find(games, "push button", "Accept"))
    setup = window("Page Setup", "dialog")
    check(setup, "Page Setup")
    press(find(setup, "push button", "Cancel"))       # nothing is printed
    closed(lambda w: w.getRoleName() == "dialog", "the printing dialogs")

    press(find(event, "push button", "Close Screen"))
    for caption, title in (("Report By Event", "Report For A Single Event"), ("Full Report", "Individual Results"),
                           ("Report By Indiv.", "Individual Stats")):
        main = window(main_title, "frame")
        press(find(main, "push button", caption))
        report = window(title, "frame")
        found = check(report, title)
        press(next(n for n, r, _ in found if r == "push button" and n.name in ("Close", "Close Screen")))
        closed(lambda w: w.name == title, title)

    main = window(main_title, "frame")
    help_menu = find(main, "menu item", "Help")
    press(next(help_menu.getChildAtIndex(0).getChildAtIndex(i) for i in range(help_menu.getChildAtIndex(0).childCount)
               if help_menu.getChildAtIndex(0).getChildAtIndex(i).name == "Online Help"))
    help_window = window("Help", "frame")
    find(help_window, "table", "Index")
    check(help_window, "help")
    press(find(help_window, "push button", "Close"))
    closed(lambda w: w.name == "Help", "help")

    press(find(main, "push button", "Preferences"))
    prefs = window("Preferences", "dialog")
    check(prefs, "Preferences")
    press(find(prefs, "push button", "Save"))
    closed(lambda w: w.name == "Preferences", "Preferences")


def main():
    program_path, log_path = sys.argv[1], sys.argv[2]
    launcher = next((c for c in LAUNCHER_CANDIDATES if os.access(c, os.X_OK)), None)
    started = time.monotonic()
    bus = subprocess.Popen([launcher, "--launch-immediately"])
    app = None
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def bus_ready():
            owner = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                      GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
            return owner and bus.poll() is None
        wait_for("the accessibility bus", bus_ready)
        with open(log_path, "w") as out:
            app = subprocess.Popen([program_path], stdout=out, stderr=subprocess.STDOUT)
        wait_for("the program on the accessibility bus", lambda: program() is not None and windows())
        try:
            walk_league_day()
        except SystemExit as stop:
            faults.append("the walk stopped: %s" % stop)
    finally:
        for process in (app, bus):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    process.kill()
    log("walked the league day in %.1f s" % (time.monotonic() - started))
    if faults:
        log("%d fault(s):" % len(faults))
        for f in faults:
            log("  " + f)
        sys.exit(1)
    log("every control of the league day's windows has a name; the save question shows three named push buttons")


if __name__ == "__main__":
    main()
