"""A headless GNOME Shell (mutter) session: started on a virtual monitor, driven and read through
the Shell's own JavaScript (org.gnome.Shell.Eval, opened by a two-line extension), which also
gives it a virtual keyboard and pointer."""

import json
import os

from gi.repository import Gio, GLib

from session import Session, wait_for

EXTENSION = "velmuran-test-eval@velmuran.github.io"
EXTENSION_JS = """// Lets the wayland stage read the windows and type through org.gnome.Shell.Eval.
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
"""

# Virtual devices made once in the Shell, kept on globalThis between calls.
DEVICES_JS = """
if (!globalThis.velmuranKeyboard) {
    const seat = imports.gi.Clutter.get_default_backend().get_default_seat();
    const type = imports.gi.Clutter.InputDeviceType;
    globalThis.velmuranKeyboard = seat.create_virtual_device(type.KEYBOARD_DEVICE);
    globalThis.velmuranPointer = seat.create_virtual_device(type.POINTER_DEVICE);
}
"""

WINDOWS_JS = """
global.get_window_actors().map(a => a.meta_window).map(w => {
    const f = w.get_frame_rect();
    const app = imports.gi.Shell.WindowTracker.get_default().get_window_app(w);
    return {
        title: w.get_title(), wayland: w.get_client_type() === imports.gi.Meta.WindowClientType.WAYLAND,
        type: w.get_window_type(), modal: w.get_window_type() === imports.gi.Meta.WindowType.MODAL_DIALOG,
        x: f.x, y: f.y, width: f.width, height: f.height, transient: !!w.get_transient_for(),
        focused: w.has_focus(), maximizable: w.can_maximize(), minimizable: w.can_minimize(),
        maximized: w.get_maximized() !== 0, entry_name: app ? app.get_name() : null,
        entry: app ? app.get_id() : null, decorated: w.decorated, demands_attention: w.demands_attention,
    };
})
"""


class Gnome:
    name = "GNOME Shell"
    desktop = "GNOME"

    def __init__(self, root, width=1920, height=1200):
        self.session = Session("gnome")
        env = self.session.env
        try:
            # The installed program in ROOT as if it were in /usr: the desktop finds its entry and
            # icon, and GLib takes an entry whose program is not on PATH for one not installed.
            env["XDG_DATA_DIRS"] = f"{root}/usr/share:/usr/local/share:/usr/share"
            env["PATH"] = f"{root}/usr/bin:{env['PATH']}"
            env["XDG_CURRENT_DESKTOP"] = "GNOME"
            extension = self.session.dir(f"home/.local/share/gnome-shell/extensions/{EXTENSION}")
            with open(os.path.join(extension, "metadata.json"), "w") as f:
                json.dump(
                    {
                        "uuid": EXTENSION,
                        "name": "Eval for tests",
                        "description": "unsafe mode",
                        "shell-version": ["43"],
                    },
                    f,
                )
            with open(os.path.join(extension, "extension.js"), "w") as f:
                f.write(EXTENSION_JS)
            self.session.start_buses(system_bus=True)
            for schema, key, value in [
                ("org.gnome.shell", "enabled-extensions", f"['{EXTENSION}']"),
                ("org.gnome.shell", "welcome-dialog-last-shown-version", "'999'"),
                ("org.gnome.mutter", "experimental-features", "['scale-monitor-framebuffer']"),
            ]:
                self.session.run(["gsettings", "set", schema, key, value])
            self.shell = self.session.start(
                ["gnome-shell", "--headless", "--wayland", "--virtual-monitor", f"{width}x{height}"], "gnome-shell.log"
            )
            wait_for("GNOME Shell's Eval", lambda: self._try_eval("1") == "1", timeout=60)
            # Leave the overview the Shell starts in.
            wait_for(
                "the overview to close",
                lambda: self.eval(
                    "if (Main.overview.visible && !Main.overview.animationInProgress) Main.overview.hide();"
                    " !Main.overview.visible && !Main.layoutManager._startingUp"
                ),
                timeout=30,
                interval=0.5,
            )
            self.env = dict(env)
            self.env["WAYLAND_DISPLAY"] = self._shell_env("WAYLAND_DISPLAY")
            self.env["DISPLAY"] = wait_for("XWayland's display", lambda: self._shell_env("DISPLAY"))
            self.env["XAUTHORITY"] = self._shell_env("XAUTHORITY")
            # No banner over the windows, such as the one saying that unsafe mode is on.
            self.eval(DEVICES_JS + "Main.messageTray.bannerBlocked = true; true")
            self.key("Shift_L")  # the first event through a new virtual device is lost
        except BaseException:
            print(self.session.log("gnome-shell.log")[-3000:])
            self.close()  # what was started ends with the failed start
            raise

    def _shell_env(self, name):
        """What the Shell sets in its environment for the programs it starts: its displays."""
        value = self._try_eval(f"imports.gi.GLib.getenv('{name}')")
        return json.loads(value) if value and value != "null" else None

    def _bus(self):
        if not getattr(self, "bus", None):
            flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
            self.bus = Gio.DBusConnection.new_for_address_sync(self.session.env["DBUS_SESSION_BUS_ADDRESS"], flags)
        return self.bus

    def _call(self, name, path, interface, method, args, signature):
        reply = self._bus().call_sync(
            name, path, interface, method, GLib.Variant(signature, args), None, Gio.DBusCallFlags.NONE, 20000
        )
        return reply.unpack()

    def _try_eval(self, script):
        """The JSON of what the script's last expression gives, or None if the Shell cannot say."""
        try:
            ok, value = self._call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval", (script,), "(s)")
        except GLib.Error:
            return None
        return value if ok else None

    def eval(self, script):
        value = self._try_eval(script)
        if value is None:
            raise RuntimeError(f"Eval failed: {script[:80]}")
        return json.loads(value) if value else None

    def set_scale(self, scale):
        """The virtual monitor's scale, through mutter's display configuration."""
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mutter_scale.py")
        # Debian's Python, which has the GObject bindings (python3-gi)
        return float(self.session.run(["/usr/bin/python3", script, str(scale)]).stdout)

    def windows(self):
        return self.eval(WINDOWS_JS)

    def screen(self):
        return self.eval(
            "(() => { const r = global.display.get_monitor_geometry(0);"
            " const a = Main.layoutManager.getWorkAreaForMonitor(0);"
            " return {width: r.width, height: r.height, work: {x: a.x, y: a.y, width: a.width, height: a.height}}; })()"
        )

    def key(self, keysym, modifiers=()):
        """Presses and releases a key by its X keysym name, with modifier keys held."""
        keys = list(modifiers) + [keysym]
        calls = []
        for name in keys:
            calls.append(f"k.notify_keyval(t(), imports.gi.Clutter.KEY_{name}, imports.gi.Clutter.KeyState.PRESSED);")
        for name in reversed(keys):
            calls.append(f"k.notify_keyval(t(), imports.gi.Clutter.KEY_{name}, imports.gi.Clutter.KeyState.RELEASED);")
        self.eval(
            "(() => { const k = globalThis.velmuranKeyboard;"
            " const t = () => imports.gi.GLib.get_monotonic_time();" + "".join(calls) + " return true; })()"
        )

    def click(self, x, y):
        """A left click at a point of the screen, in logical pixels."""
        self.eval(
            "(() => { const p = globalThis.velmuranPointer;"
            " const t = () => imports.gi.GLib.get_monotonic_time();"
            f" p.notify_absolute_motion(t(), {x}, {y});"
            " p.notify_button(t(), imports.gi.Clutter.BUTTON_PRIMARY, imports.gi.Clutter.ButtonState.PRESSED);"
            " p.notify_button(t(), imports.gi.Clutter.BUTTON_PRIMARY, imports.gi.Clutter.ButtonState.RELEASED);"
            " return true; })()"
        )

    def screenshot(self, path):
        ok, _ = self._call(
            "org.gnome.Shell.Screenshot",
            "/org/gnome/Shell/Screenshot",
            "org.gnome.Shell.Screenshot",
            "Screenshot",
            (False, False, path),
            "(bbs)",
        )
        if not ok:
            raise RuntimeError(f"GNOME Shell took no picture into {path}")

    def close(self):
        self.session.close()
