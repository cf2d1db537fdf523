"""Sets the scale of mutter's one monitor through org.gnome.Mutter.DisplayConfig: python3
mutter_scale.py SCALE (fractional scales need the scale-monitor-framebuffer feature)."""

import sys

from gi.repository import Gio, GLib


def main(scale):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    config = Gio.DBusProxy.new_sync(
        bus,
        0,
        None,
        "org.gnome.Mutter.DisplayConfig",
        "/org/gnome/Mutter/DisplayConfig",
        "org.gnome.Mutter.DisplayConfig",
    )
    serial, monitors, _, _ = config.call_sync("GetCurrentState", None, 0, -1).unpack()
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(m for m in modes if m[6].get("is-current"))
    # A scale mutter offers for this mode, the nearest to the one asked for.
    offered = min(mode[5], key=lambda s: abs(s - scale))
    logical = [(0, 0, offered, 0, True, [(connector, mode[0], {})])]
    config.call_sync(
        "ApplyMonitorsConfig", GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, logical, {})), 0, -1
    )
    print(offered)


if __name__ == "__main__":
    main(float(sys.argv[1]))
