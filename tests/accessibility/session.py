"""A private desktop with Orca in it: a virtual display, a session bus with AT-SPI, a speech
server that speaks into nothing, a window manager and Orca, all in a scratch folder and ended
with the session. Nothing of the user's own settings, bus or Orca is touched."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import process_groups  # noqa: E402 (found through the path above)

HERE = Path(__file__).resolve().parent


class Session:
    def __init__(self, keep=None):
        self.keep = keep is not None
        self.root = Path(keep or tempfile.mkdtemp(prefix="velmuran-orca-"))
        self.root.mkdir(parents=True, exist_ok=True)
        self.speech_file = self.root / "speech.log"
        self.processes = []
        self.env = {}

    # Every process of the session is started here and ended, by its own id, in stop().
    def spawn(self, argv, **kwargs):
        kwargs.setdefault("stdout", open(self.root / (Path(argv[0]).name + ".out"), "ab"))
        kwargs.setdefault("stderr", subprocess.STDOUT)
        process = subprocess.Popen(argv, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        home = self.root / "home"
        runtime = self.root / "runtime"
        for folder in (home, runtime, home / ".config", home / ".local/share", home / ".cache"):
            folder.mkdir(parents=True, exist_ok=True)
        runtime.chmod(0o700)
        locales = self.root / "locales"
        locales.mkdir(exist_ok=True)
        subprocess.run(
            ["localedef", "-i", "de_DE", "-f", "UTF-8", str(locales / "de_DE.UTF-8")],
            check=False,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_RUNTIME_DIR": str(runtime),
            "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_DATA_HOME": str(home / ".local/share"),
            "XDG_CACHE_HOME": str(home / ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "LANG": "de_DE.UTF-8",
            "LANGUAGE": "de",
            "LOCPATH": str(locales),
            "QT_QPA_PLATFORM": "xcb",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
        }
        self._start_display()
        self._start_bus()
        self._start_speech()
        self.spawn(["icewm", "--config", str(self._icewm_config())])
        time.sleep(0.5)
        self._start_orca()

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write_end,),
        )
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_bus(self):
        out = subprocess.run(
            ["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
            env=self.env,
            check=True,
            capture_output=True,
            text=True,
        ).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = out[0]
        self.bus_pid = int(out[1])

    def _start_speech(self):
        config = self.root / "speechd"
        (config / "modules").mkdir(parents=True, exist_ok=True)
        spoken = self.root / "speechd-spoken.txt"
        (config / "speechd.conf").write_text(
            'AudioOutputMethod "libao"\n'
            'AddModule "generic" "sd_generic" "generic.conf"\n'
            "DefaultModule generic\n"
            'LanguageDefaultModule "de" "generic"\n'
        )
        (config / "modules/generic.conf").write_text(
            f'GenericExecuteSynth "printf %s\\\\\\\\n \\"$DATA\\" >> {spoken}"\n'
            'AddVoice "de" "MALE1" "de"\n'
            'AddVoice "en" "MALE1" "en"\n'
        )
        # With no sound device the module would not start on a real output.
        (Path(self.env["HOME"]) / ".libao").write_text("default_driver=null\n")
        socket = Path(self.env["XDG_RUNTIME_DIR"]) / "speech-dispatcher/speechd.sock"
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self.spawn(["speech-dispatcher", "-s", "-t", "0", "-C", str(config), "-S", str(socket)])
        deadline = time.monotonic() + 10
        while not socket.exists() and time.monotonic() < deadline:
            time.sleep(0.1)

    def _icewm_config(self):
        path = self.root / "icewm-preferences"
        path.write_text(
            "ShowTaskBar=0\nTaskBarAutoHide=1\nClickToFocus=1\nFocusOnAppRaise=1\n"
            "RequestFocusOnAppRaise=1\nShowWelcome=0\nShowWorkspaces=0\n"
        )
        return path

    def _start_orca(self):
        prefs = self.root / "orca"
        prefs.mkdir(exist_ok=True)
        self.speech_file.touch()
        self.spawn(
            [
                "/usr/bin/python3",
                str(HERE / "orca_launcher.py"),
                str(self.speech_file),
                "-u",
                str(prefs),
                "-d",
                "braille",
                "-d",
                "braille-monitor",
                "--debug-file",
                str(self.root / "orca-debug.log"),
            ]
        )
        # Orca is ready once it has greeted.
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if "SPEECH OUTPUT" in self.speech_file.read_text(encoding="utf-8", errors="replace"):
                return
            time.sleep(0.2)
        raise RuntimeError("Orca did not speak within 30 s")

    def stop(self):
        process_groups.end_all(self.processes)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)
