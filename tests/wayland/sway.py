"""A headless sway (wlroots) session: sway refuses to run as root, so it and the programs it shows
run as an unprivileged user. Keys come from wtype, the pointer from sway's own seat commands,
windows from its tree, pictures from grim."""

import json
import os

from session import Session, wait_for
from vnc_pointer import VncPointer

NOBODY = 65534

CONFIG = """output HEADLESS-1 resolution {width}x{height} position 0 0
xwayland enable
default_border normal
"""


class Sway:
    name = "sway"
    desktop = "sway"

    def __init__(self, root, width=1280, height=800):
        self.session = Session("sway", user=NOBODY if os.getuid() == 0 else None)
        env = self.session.env
        try:
            # The installed program in ROOT as if it were in /usr: the desktop finds its entry and
            # icon, and GLib takes an entry whose program is not on PATH for one not installed.
            env["XDG_DATA_DIRS"] = f"{root}/usr/share:/usr/local/share:/usr/share"
            env["PATH"] = f"{root}/usr/bin:{env['PATH']}"
            env["XDG_CURRENT_DESKTOP"] = "sway"
            config = os.path.join(self.session.root, "sway.conf")
            with open(config, "w") as f:
                f.write(CONFIG.format(width=width, height=height))
            self.session.start_buses()
            sway_env = dict(env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
            self.sway = self.session.start(["sway", "-c", config], "sway.log", env=sway_env)
            runtime = env["XDG_RUNTIME_DIR"]
            socket = wait_for(
                "sway's socket",
                lambda: next(
                    (os.path.join(runtime, n) for n in os.listdir(runtime) if n.startswith("sway-ipc.")), None
                ),
            )
            env["SWAYSOCK"] = socket
            wayland = wait_for(
                "sway's Wayland display",
                lambda: next(
                    (n for n in os.listdir(runtime) if n.startswith("wayland-") and not n.endswith(".lock")), None
                ),
            )
            self.env = dict(env, WAYLAND_DISPLAY=wayland)
            self.env["DISPLAY"] = wait_for("XWayland's display", self._x_display)
            vnc = os.path.join(runtime, "vnc")
            self.session.start(["wayvnc", "--unix-socket", vnc], "wayvnc.log", env=self.env)
            wait_for("wayvnc's socket", lambda: os.path.exists(vnc))
            self.pointer = VncPointer(vnc)
        except BaseException:
            print(self.session.log("sway.log")[-3000:])
            self.close()  # what was started ends with the failed start
            raise

    def _x_display(self):
        # sway names XWayland's display only in the environment of what it starts.
        answer = os.path.join(self.session.root, "display")
        if not os.path.exists(answer):
            self.msg("exec", f"echo $DISPLAY > {answer}")
        value = open(answer).read().strip() if os.path.exists(answer) else ""
        return value or None

    def msg(self, *args):
        result = self.session.run(["swaymsg", "-r"] + list(args))
        return json.loads(result.stdout) if result.stdout.strip() else None

    def set_scale(self, scale):
        self.msg("output", "HEADLESS-1", "scale", str(scale))
        return scale

    def windows(self):
        found = []

        def walk(node, floating):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                rect = node["rect"]
                found.append(
                    {
                        "title": node.get("name"),
                        "wayland": node.get("shell") == "xdg_shell",
                        "app_id": node.get("app_id") or (node.get("window_properties") or {}).get("class"),
                        "x": rect["x"],
                        "y": rect["y"],
                        "width": rect["width"],
                        "height": rect["height"],
                        "floating": floating,
                        "focused": node.get("focused", False),
                        "urgent": node.get("urgent", False),
                    }
                )
            for child in node.get("nodes", []):
                walk(child, floating)
            for child in node.get("floating_nodes", []):
                walk(child, True)

        walk(self.msg("-t", "get_tree"), False)
        return found

    def screen(self):
        output = next(o for o in self.msg("-t", "get_outputs") if o["name"] == "HEADLESS-1")
        rect = output["rect"]
        return {"width": rect["width"], "height": rect["height"], "work": rect}

    def key(self, keysym, modifiers=()):
        """Presses and releases a key by its X keysym name, with modifier keys held."""
        # Each wtype is a new keyboard on the seat: the pauses let the program take its keymap
        # before the first key and see the last key's release before it goes.
        argv = ["wtype", "-s", "300"]
        for name in modifiers:
            argv += ["-M", {"Alt_L": "alt", "Control_L": "ctrl", "Shift_L": "shift"}[name]]
        argv += ["-k", keysym]
        for name in reversed(modifiers):
            argv += ["-m", {"Alt_L": "alt", "Control_L": "ctrl", "Shift_L": "shift"}[name]]
        self.session.run(argv + ["-s", "300"], env=self.env)

    def click(self, x, y):
        """A left click at a point of the screen, in logical pixels; the VNC picture is the
        output's own pixels."""
        screen = self.screen()
        self.pointer.click(
            round(x * self.pointer.width / screen["width"]), round(y * self.pointer.height / screen["height"])
        )

    def screenshot(self, path):
        self.session.run(["grim", path], env=self.env)

    def close(self):
        if getattr(self, "pointer", None):
            self.pointer.close()
        self.session.close()
