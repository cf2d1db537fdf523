"""Runs the window checks in headless GNOME Shell and sway:
    python3 run.py ROOT SHOTS [DESKTOP...] [--build-tree PROGRAM]
ROOT holds the installed program (ROOT/usr/bin, ROOT/usr/share); pictures go to SHOTS. Each
desktop runs the program as a user's session starts it (the desktop entry's command, the
session's variables, XWayland there, QT_QPA_PLATFORM unset) at each scale, and once more with
QT_QPA_PLATFORM=wayland forced. With --build-tree, GNOME also runs PROGRAM with no desktop entry
installed, as scripts/run.sh starts it."""

import os
import sys
import tempfile

from checks import run_program
from gnome import Gnome
from sway import Sway

SCALES = (1, 1.25, 1.5, 2)

# What each desktop gives the program as a user starts it, and with native Wayland forced.
# GNOME takes XWayland, where mutter centres and attaches the dialogs; forced onto Wayland, Qt
# 6.4 cannot mark a dialog modal there, so mutter places the windows by its own rules.
# After a click on the main window the box gets the keyboard back: activated under XWayland,
# mapped anew on native Wayland, where sway (in its default configuration, as here) would only
# mark it urgent. Mutter mostly gives the window mapped anew the keyboard, but not always: under
# load it once did not, and there it is a note. The frame has the designed buttons everywhere
# but with Qt 6.4's own frame on GNOME.
EXPECTED = {
    ("gnome", "session"): {"wayland": False, "centred": True, "designed_frame": True, "box_keys_after_click": True},
    ("gnome", "forced"): {"wayland": True, "centred": False, "designed_frame": False, "box_keys_after_click": False},
    ("sway", "session"): {"wayland": True, "centred": True, "designed_frame": True, "box_keys_after_click": True},
    ("sway", "forced"): {"wayland": True, "centred": True, "designed_frame": True, "box_keys_after_click": True},
}


def desktop_command(root):
    """The command line of the installed desktop entry, its program found in ROOT."""
    applications = os.path.join(root, "usr/share/applications")
    entry = next(os.path.join(applications, n) for n in os.listdir(applications) if n.endswith(".desktop"))
    for line in open(entry):
        if line.startswith("Exec="):
            return [part for part in line[len("Exec=") :].split() if not part.startswith("%")]
    raise RuntimeError(f"{entry} has no Exec line")


def main(root, shots, names, build_tree=None):
    os.makedirs(shots, exist_ok=True)
    command = desktop_command(root)
    failures = []
    for name in names:
        desktop = {"gnome": Gnome, "sway": Sway}[name](root)
        try:
            env = dict(desktop.env)
            env.pop("QT_QPA_PLATFORM", None)
            for scale in SCALES:
                applied = desktop.set_scale(scale)
                failures += run_program(
                    desktop, command, env, f"{name}-{applied:g}x", shots, EXPECTED[(name, "session")]
                )
            desktop.set_scale(1)
            forced = dict(env, QT_QPA_PLATFORM="wayland")
            failures += run_program(
                desktop, command, forced, f"{name}-wayland-forced", shots, EXPECTED[(name, "forced")]
            )
        finally:
            desktop.close()
    if build_tree:
        # As scripts/run.sh starts it: from the build tree, no desktop entry installed anywhere.
        empty = tempfile.mkdtemp(prefix="velmuran-no-entry-")
        desktop = Gnome(empty)
        try:
            failures += run_program(
                desktop,
                [build_tree],
                dict(desktop.env),
                "gnome-build-tree",
                shots,
                dict(EXPECTED[("gnome", "session")], installed=False),
            )
        finally:
            desktop.close()
            os.rmdir(empty)
    print(f"wayland checks: {len(failures)} failed")
    for failure in failures:
        print(f"  FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    arguments = sys.argv[3:]
    program = None
    if "--build-tree" in arguments:
        at = arguments.index("--build-tree")
        program = os.path.abspath(arguments[at + 1])
        del arguments[at : at + 2]
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), arguments or ["gnome", "sway"], program))
