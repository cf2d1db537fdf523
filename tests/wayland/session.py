"""What every headless desktop session of the wayland stage needs: its own folders, its own
D-Bus buses, the accessibility bus, and the processes it started, ended when it ends."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import process_groups  # noqa: E402 (found through the path above)

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def wait_for(what, check, timeout=20.0, interval=0.1):
    """Polls check() until it returns something true, which it returns; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(interval)


class Session:
    """A private home, runtime folder and buses for one desktop run, owned by `user` (a uid that
    the compositor runs as; None: this process's own)."""

    def __init__(self, name, user=None):
        self.user = user
        self.root = tempfile.mkdtemp(prefix=f"velmuran-{name}-")
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "de_DE.UTF-8",
            "LC_ALL": "de_DE.UTF-8",
            "HOME": self.dir("home"),
            "XDG_RUNTIME_DIR": self.dir("runtime", mode=0o700),
            "XDG_CONFIG_HOME": self.dir("home/.config"),
            "XDG_DATA_HOME": self.dir("home/.local/share"),
            "XDG_CACHE_HOME": self.dir("home/.cache"),
            "XDG_SESSION_TYPE": "wayland",
        }
        if user is not None:
            os.chown(self.root, user, user)
            for folder, _, _ in os.walk(self.root):
                os.chown(folder, user, user)

    def dir(self, relative, mode=0o755):
        path = os.path.join(self.root, relative)
        os.makedirs(path, mode=mode, exist_ok=True)
        os.chmod(path, mode)
        if self.user is not None:
            os.chown(path, self.user, self.user)
        return path

    def command(self, argv):
        """argv as the session's user runs it."""
        if self.user is None:
            return list(argv)
        return ["setpriv", f"--reuid={self.user}", f"--regid={self.user}", "--clear-groups", "--"] + list(argv)

    def start(self, argv, log, env=None):
        """Starts a process of the session, its output in the session's folder under `log`."""
        out = open(os.path.join(self.root, log), "wb")
        process = subprocess.Popen(
            self.command(argv), env=env or self.env, stdout=out, stderr=subprocess.STDOUT, start_new_session=True
        )
        self.processes.append(process)
        return process

    def run(self, argv, env=None, check=True, timeout=20):
        return subprocess.run(
            self.command(argv), env=env or self.env, check=check, timeout=timeout, capture_output=True, text=True
        )

    def log(self, name):
        path = os.path.join(self.root, name)
        return open(path, errors="replace").read() if os.path.exists(path) else ""

    def start_buses(self, system_bus=False):
        """A session bus, the accessibility bus on it, and if asked a system bus of its own."""
        if system_bus:
            socket = os.path.join(self.dir("system-bus"), "socket")
            config = os.path.join(self.root, "system-bus.conf")
            with open(config, "w") as f:
                f.write(SYSTEM_BUS_CONFIG.format(socket=socket))
            self.start(["dbus-daemon", "--nofork", f"--config-file={config}"], "system-bus.log")
            self.env["DBUS_SYSTEM_BUS_ADDRESS"] = f"unix:path={socket}"
            wait_for("the system bus", lambda: os.path.exists(socket))
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "bus")
        self.start(["dbus-daemon", "--session", "--nofork", f"--address=unix:path={socket}"], "session-bus.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={socket}"
        try:
            wait_for("the session bus", lambda: os.path.exists(socket))
        except TimeoutError:
            print(self.log("session-bus.log")[-3000:])
            raise
        # Qt's accessibility bridge finds the accessibility bus through the session bus.
        self.start(["/usr/libexec/at-spi-bus-launcher"], "at-spi.log")

    def close(self):
        process_groups.end_all(self.processes)
        shutil.rmtree(self.root, ignore_errors=True)
