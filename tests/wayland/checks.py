"""The window checks of the wayland stage, the same on every desktop: the program started as its
desktop entry starts it, its main window at the designed size, the message box after Berechnen
answering Return and Esc after a click on the main window, the info dialog, the end by menu.
Where a desktop is known to place windows, also that they are centred."""

import os
import shutil
import time

from session import wait_for

TITLE = "Velmuran"
APP_ID = "io.github.velmuran.Velmuran"
INFO_TITLE = "Velmuran-Info"
# The main window's client area at 96 dpi (8205 x 3090 twips), in logical pixels.
CLIENT = (547, 206)
# Pixels a place may be off the centre: rounding of odd sizes and scales.
SLACK = 3


class Run:
    """One start of the program on one desktop, collecting what failed."""

    def __init__(self, desktop, label, shots):
        self.desktop = desktop
        self.label = label
        self.shots = shots
        self.failures = []

    def note(self, what):
        print(f"  note {what}", flush=True)

    def check(self, what, ok, detail=""):
        print(f"  {'ok  ' if ok else 'FAIL'} {what}{': ' + detail if detail and not ok else ''}", flush=True)
        if not ok:
            self.failures.append(f"{self.label}: {what} {detail}")
        return ok

    def shot(self, name):
        path = os.path.join(self.shots, f"{self.label}-{name}.png")
        # Taken into the session's folder, which the desktop's user may write to.
        taken = os.path.join(self.desktop.session.root, "picture.png")
        time.sleep(0.5)  # a window is listed before its first frame is on the screen
        try:
            self.desktop.screenshot(taken)
            shutil.move(taken, path)
            print(f"  picture {path}")
        except Exception as error:  # a missing picture is reported, not a reason to stop
            self.check(f"screenshot {name}", False, str(error))

    def titled(self, title):
        return [w for w in self.desktop.windows() if w["title"] == title]

    def main_window(self):
        windows = self.titled(TITLE)
        return max(windows, key=lambda w: w["width"] * w["height"]) if windows else None

    def box(self):
        windows = sorted(self.titled(TITLE), key=lambda w: w["width"] * w["height"])
        return windows[0] if len(windows) > 1 else None


def centre(w):
    return (w["x"] + w["width"] / 2, w["y"] + w["height"] / 2)


def centred_on(inner, outer):
    (ix, iy), (ox, oy) = centre(inner), centre(outer)
    return abs(ix - ox) <= SLACK and abs(iy - oy) <= SLACK


def describe(w):
    return f"{w['width']}x{w['height']} at {w['x']},{w['y']}"


def gone(run, title_check):
    try:
        wait_for("the window to close", lambda: not title_check(), timeout=3)
        return True
    except TimeoutError:
        return False


def frame_buttons(run, what, window, expect, minimize=False):
    """No maximize box, and a minimize box only on the main window, where the desktop tells.
    With native Wayland on GNOME Qt 6.4 draws the frame itself, with both boxes on every window:
    a known limit, shown and not failed."""
    if "maximizable" not in window:
        return
    ok = not window["maximizable"] and (minimize or not window["minimizable"])
    boxes = "no maximize box" if minimize else "no minimize or maximize box"
    if expect["designed_frame"]:
        run.check(f"{what} has {boxes}", ok)
    else:
        run.note(f"{what} has {boxes}: {ok} (Qt 6.4's own frame on GNOME; why GNOME gets XWayland)")


def dialog_shown(run, what, window, expect, shot):
    """A dialog as it opened: centred over the main window where the desktop is known to place
    it there, its frame's buttons, and a picture."""
    if expect["centred"]:
        main = run.main_window()
        run.check(
            f"{what} is centred over the main window",
            centred_on(window, main),
            f"{describe(window)} over {describe(main)}",
        )
    frame_buttons(run, what, window, expect)
    run.shot(shot)


def keyboard_back(run, when):
    """Waits for the main window to have the keyboard again: a dialog closed, the compositor
    gives it back when it gets to it, and under load an access key pressed before then is lost."""
    try:
        wait_for("the main window to have the keyboard", lambda: (run.main_window() or {}).get("focused"), timeout=5)
        return True
    except TimeoutError:
        return run.check(f"the main window has the keyboard again {when}", False)


def check_box_keys(run, key, expect):
    """Berechnen by its access key, a click on the main window beside the box, then the key."""
    if not keyboard_back(run, f"before Alt+B ({key})"):
        return False
    run.desktop.key("b", ["Alt_L"])
    try:
        wait_for("the message box", run.box, timeout=5)
    except TimeoutError:
        return run.check(f"Alt+B shows the message box ({key})", False)
    main = run.main_window()
    # A spot of the main window that the box does not cover: the bottom left of its client area.
    run.desktop.click(main["x"] + 10, main["y"] + main["height"] - 8)
    if key == "Return":
        run.shot("box-after-click")  # where the box is once it has the keyboard back
    else:
        time.sleep(0.5)
    run.desktop.key(key)
    what = f"the box answers {key} after a click on the main window"
    answered = gone(run, run.box)
    if expect["box_keys_after_click"]:
        return run.check(what, answered)
    run.note(
        f"{what}: {answered} (mutter does not always give a window mapped anew the keyboard; why GNOME gets XWayland)"
    )
    if not answered:
        # A click on the box itself gives it the keyboard, so that the checks after this one
        # start from a closed box.
        box = run.box()
        if box:
            run.desktop.click(box["x"] + box["width"] // 2, box["y"] + box["height"] // 2)
            time.sleep(0.5)
            run.desktop.key(key)
            run.check(f"the box answers {key} after a click on it", gone(run, run.box))
    return answered


def run_program(desktop, command, env, label, shots, expect):
    """Starts the program with `command` in `env` and checks it; returns the failures."""
    run = Run(desktop, label, shots)
    print(f"--- {label}", flush=True)
    program = desktop.session.start(command, f"{label}.log", env=env)
    try:
        main = wait_for("the main window", run.main_window, timeout=15)
    except TimeoutError:
        run.check("the main window shows", False, desktop.session.log(f"{label}.log")[-2000:])
        return run.failures
    run.check("native Wayland" if expect["wayland"] else "XWayland", main["wayland"] == expect["wayland"])

    width, height = CLIENT
    # The frame adds at most a few pixels of border to the width; the menu bar and the title bar
    # add to the height. A tiled or maximized window is far larger.
    run.check(
        "the main window has its designed size",
        width <= main["width"] <= width + 8 and height < main["height"] <= height + 90,
        describe(main),
    )
    if "floating" in main:
        run.check("the main window floats", main["floating"])
    if "entry" in main and expect.get("installed", True):  # GNOME names the program in its top bar
        run.check(
            "the desktop knows the program by its entry",
            main["entry"] == f"{APP_ID}.desktop" and main["entry_name"] == TITLE,
            f"{main['entry']} named {main['entry_name']}",
        )
    elif "entry" in main:
        run.check(
            "without an installed entry the desktop names the program by its title",
            main["entry_name"] == TITLE,
            f"named {main['entry_name']}",
        )
    frame_buttons(run, "the main window", main, expect, minimize=True)
    if not expect["centred"]:
        run.note(f"the main window is where the desktop put it: {describe(main)}")
    else:
        screen = desktop.screen()["work"]
        try:
            wait_for("the main window centred", lambda: centred_on(run.main_window(), screen), timeout=3)
            ok = True
        except TimeoutError:
            ok = False
        main = run.main_window()
        run.check("the main window is centred on the screen", ok, describe(main))
    run.desktop.key("Shift_L")  # the first key through a new device can be lost

    run.desktop.key("b", ["Alt_L"])
    try:
        box = wait_for("the message box", run.box, timeout=5)
        run.check("Alt+B shows the message box", True)
        dialog_shown(run, "the box", box, expect, "box")
        run.desktop.key("Return")
        run.check("Return closes the box", gone(run, run.box))
    except TimeoutError:
        run.check("Alt+B shows the message box", False)

    for key in ("Return", "Escape"):
        check_box_keys(run, key, expect)

    # Hilfe, then its second entry, Info.
    keyboard_back(run, "before Alt+H")
    run.desktop.key("h", ["Alt_L"])
    time.sleep(0.3)
    run.desktop.key("Down")
    run.desktop.key("Return")
    try:
        info = wait_for("the info dialog", lambda: next(iter(run.titled(INFO_TITLE)), None), timeout=5)
        run.check("Hilfe ▸ Info shows the info dialog", True)
        dialog_shown(run, "the info dialog", info, expect, "info")
        run.desktop.key("Escape")
        run.check("Esc closes the info dialog", gone(run, lambda: run.titled(INFO_TITLE)))
    except TimeoutError:
        run.check("Hilfe ▸ Info shows the info dialog", False)

    # Datei ▸ Ende.
    keyboard_back(run, "before Alt+D")
    run.desktop.key("d", ["Alt_L"])
    time.sleep(0.3)
    run.desktop.key("e")
    try:
        wait_for("the program to end", lambda: program.poll() is not None, timeout=5)
        run.check("Datei ▸ Ende ends the program", program.returncode == 0, f"exit status {program.returncode}")
    except TimeoutError:
        run.check("Datei ▸ Ende ends the program", False)
        program.terminate()
    return run.failures
