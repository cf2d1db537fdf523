"""Runs a table of steps under Orca: each a key, and what Orca must say in answer.

For every step the control that then has the focus must be spoken by its name, its role and its
whole value, in that order, its name once, and its value not before its name; a step can ask for
more: texts of ours that must be spoken in order ("say"), a dialog's every text ("dialog"),
where the focus must be ("focus"), or that the page read whole (Say All) names each of its
controls and frames once ("read").
Orca's own words are never matched, but for the role, which is the role's name in the desktop's
language as AT-SPI gives it.

Usage: run.py STEPS.json (--program PATH | --site FOLDER) [--keep DIR]
"""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen_reader import ScreenReader  # noqa: E402
from session import Session  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


def in_order(spoken, parts):
    """Where the first part that is not spoken after the ones before it is, or None."""
    at = 0
    for part in parts:
        found = spoken.find(part, at)
        if found < 0:
            return part
        at = found + len(part)
    return None


# The roles whose text is their value; a button's text is its name.
VALUE_ROLES = {"text", "entry", "password text", "spin button"}


def times_named(spoken, name, containers):
    """How often `name` is spoken, not counting it within the longer names among `containers`
    ("Gewicht in Kg" within its frame's "Ihr Gewicht in Kg")."""
    times = spoken.count(name)
    for container in set(containers):
        if container != name and name in container:
            times -= spoken.count(container) * container.count(name)
    return times


def check(step, said, read, focus, reader):
    spoken = " ".join(said)
    faults = []
    if step.get("focus") is not None:
        if focus is None:
            faults.append(f"the focus is nowhere, expected on {step['focus']!r}")
        elif focus["name"] != step["focus"]:
            faults.append(f"the focus is on {focus['name']!r} ({focus['role']}), expected on {step['focus']!r}")
    if focus is not None and step.get("announce", True):
        # Orca names no role for a menu's entries.
        parts = [focus["name"]] + ([focus["role_said"]] if step.get("role", True) else [])
        if focus["value"] and focus["role"] in VALUE_ROLES:
            parts.append(focus["value"])
            # Nor is the value spoken before the name, as a selection read ahead of the field.
            before = spoken[: spoken.find(focus["name"])] if focus["name"] in spoken else ""
            if focus["value"] in before.replace(".", " ").split():
                faults.append(f"the value {focus['value']!r} is spoken before the name")
        missing = in_order(spoken, parts)
        if missing is not None:
            faults.append(f"expected {' | '.join(parts)!r} in that order, {missing!r} is missing")
        elif focus["name"] and times_named(spoken, focus["name"], focus["ancestors"]) > 1:
            times = times_named(spoken, focus["name"], focus["ancestors"])
            faults.append(f"the name {focus['name']!r} is spoken {times} times")
    if step.get("value") is not None and focus is not None and focus["value"] != step["value"]:
        faults.append(f"the field holds {focus['value']!r}, expected {step['value']!r}")
    missing = in_order(spoken, step.get("say", []))
    if missing is not None:
        faults.append(f"{missing!r} is not spoken (in order of {step['say']!r})")
    if step.get("read") and focus is not None:
        # Say All: every control and frame of the page named once, none left out.
        text = " ".join(read)
        if not text:
            faults.append("nothing is read")
        names = reader.names_in_document(focus["object"])
        for name in dict.fromkeys(names):
            times = times_named(text, name, names)
            if times != 1:
                faults.append(f"{name!r} is read {times} times")
    if step.get("dialog") and focus is not None:
        for text in reader.texts_of_window(focus["object"]):
            if text not in spoken:
                faults.append(f"the dialog's text {text!r} is not spoken")
    return faults


def project_version():
    match = re.search(r"project\([^)]*VERSION\s+([0-9.]+)", (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))
    return match.group(1)


def open_site(session, site, browser):
    """Serves the site on a free port and opens it in the browser, with a profile of its own."""
    server = session.spawn(
        [sys.executable, str(ROOT / "web/tools/serve.py"), site, "--port", "0"],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        text=True,
    )
    address = server.stdout.readline().split(" at ")[1].split()[0]
    session.env["GNOME_ACCESSIBILITY"] = "1"
    session.spawn(BROWSERS[browser](session, address))


def firefox(session, address):
    profile = session.root / "firefox"
    profile.mkdir(exist_ok=True)
    (profile / "user.js").write_text("\n".join(f'user_pref("{key}", {value});' for key, value in FIREFOX_PREFERENCES))
    return ["firefox-esr", "--no-remote", "--profile", str(profile), address]


def minibrowser(session, address):
    return ["/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser", address]


BROWSERS = {"firefox": firefox, "minibrowser": minibrowser}


# A first start that asks nothing and opens only the page.
FIREFOX_PREFERENCES = [
    ("browser.shell.checkDefaultBrowser", "false"),
    ("browser.startup.homepage_override.mstone", '"ignore"'),
    ("startup.homepage_welcome_url", '""'),
    ("browser.aboutwelcome.enabled", "false"),
    ("datareporting.policy.dataSubmissionEnabled", "false"),
    ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
    ("browser.sessionstore.resume_from_crash", "false"),
    ("app.update.auto", "false"),
    ("extensions.autoDisableScopes", "15"),
    ("accessibility.force_disabled", "-1"),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("steps")
    parser.add_argument("--program", help="the program to start, with its arguments, as one string")
    parser.add_argument("--site", help="the site's folder, served and opened in a browser")
    parser.add_argument("--browser", choices=sorted(BROWSERS), default="firefox")
    parser.add_argument("--keep", help="a folder for the session's logs, kept afterwards")
    args = parser.parse_args()
    # "{version}" in a step stands for the project's version, written once, in CMakeLists.txt.
    text = Path(args.steps).read_text(encoding="utf-8").replace("{version}", project_version())
    table = json.loads(text)

    session = Session(args.keep).start()
    failures = 0
    try:
        reader = ScreenReader(session)
        reader.wait_for_quiet()
        reader.utterances()
        if args.site:
            open_site(session, args.site, args.browser)
        else:
            session.spawn(args.program.split())
        said = reader.wait_for_quiet(at_least=table.get("start_seconds", 3))
        steps = [dict(table["start"], key="(start)")] + table["steps"]
        for number, step in enumerate(steps):
            reading = len(reader.read)
            if number > 0:
                said = reader.type(step["type"]) if "type" in step else reader.press(step["key"])
            focus = reader.focused()
            read = reader.read[reading:] if number > 0 else []
            faults = check(step, said, read, focus, reader)
            label = step.get("type", step.get("key"))
            print(f"{number:3} {label:<12} {' / '.join(said)}")
            if read and step.get("read"):
                print(f"{'':16} read: {' / '.join(read)}")
            for fault in faults:
                print(f"    FAULT: {fault}")
            failures += bool(faults)
    finally:
        session.stop()
    print(f"{len(steps) - failures} of {len(steps)} steps as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
