"""What Orca says after each key, and where the focus is, in a running Session."""

import gettext
import os
import subprocess
import time


def descendants(node, depth, enter=lambda node: True):
    """`node` and the accessible objects under it, depth first, down to `depth` levels; a node that
    `enter` refuses is left out with everything under it."""
    if depth < 0 or not enter(node):
        return
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from descendants(child, depth - 1, enter)


class ScreenReader:
    """Presses keys as a keyboard would and collects what Orca said in answer."""

    QUIET = 0.7  # seconds of silence that end an answer
    LONGEST = 8.0

    def __init__(self, session):
        self.session = session
        # AT-SPI is reached through the session's bus, which the library finds when it loads.
        os.environ.update(session.env)
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib

        self.Atspi = Atspi
        self.context = GLib.MainContext.default()
        self.focus = None
        self._listener = Atspi.EventListener.new(self._focused)
        self._listener.register("object:state-changed:focused")
        self._read = 0
        self.read = []  # what Say All read, utterance by utterance
        # A role's name in the desktop's language, as the desktop's accessibility library has it:
        # the application's own answer is in its language, which need not be the desktop's.
        self.role_names = gettext.translation("at-spi2-core", languages=[session.env["LANGUAGE"]], fallback=True)

    def _focused(self, event):
        if event.detail1:
            self.focus = event.source

    def _pump(self):
        while self.context.iteration(False):
            pass

    def utterances(self):
        """Every utterance since the last call, key echo left out. What Say All read meanwhile is
        added to `read`."""
        with open(self.session.speech_file, encoding="utf-8", errors="replace") as log:
            log.seek(self._read)
            text = log.read()
            self._read = log.tell()
        said = []
        for line in text.splitlines():
            if line.startswith("SAY ALL: '") and line.endswith("'"):
                self.read.append(line[len("SAY ALL: '") : -1])
                continue
            if not line.startswith("SPEECH OUTPUT: '"):
                continue
            body = line[len("SPEECH OUTPUT: '") :]
            # A key's echo is logged with the voice after the closing quote.
            if body.endswith("}") and "' {" in body:
                continue
            body = body.split("' voice=")[0]
            said.append(body[:-1] if body.endswith("'") else body)
        return said

    def wait_for_quiet(self, at_least=0.0):
        """Waits until Orca has been silent for a while, and returns what it said."""
        start = time.monotonic()
        said = []
        last = start
        while True:
            self._pump()
            reading = len(self.read)
            new = self.utterances()
            now = time.monotonic()
            if new or len(self.read) != reading:
                said += new
                last = now
            if now - last >= self.QUIET and now - start >= at_least:
                return said
            if now - start >= self.LONGEST:
                return said
            time.sleep(0.05)

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.session.env, check=True)

    def press(self, key):
        """Presses a key, "Tab", or a combination, "alt+h": the modifiers go down first and up
        last, a moment apart, as fingers do; all at once, a program sometimes takes the letter
        without its modifier."""
        *modifiers, last = key.split("+")
        for modifier in modifiers:
            self._xdotool("keydown", modifier)
            time.sleep(0.05)
        self._xdotool("key", last)
        for modifier in reversed(modifiers):
            time.sleep(0.05)
            self._xdotool("keyup", modifier)
        return self.wait_for_quiet()

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], env=self.session.env, check=True)
        return self.wait_for_quiet()

    def focused(self):
        """Name, role, localised role and value of the control with the focus, or None."""
        self._pump()
        obj = self.focus
        if obj is None:
            return None
        try:
            value = ""
            text = obj.get_text_iface()
            if text is not None:
                value = text.get_text(0, text.get_character_count())
            ancestors = []
            parent = obj.get_parent()
            while parent is not None and len(ancestors) < 30:
                ancestors.append(parent.get_name() or "")
                parent = parent.get_parent()
            return {
                "ancestors": ancestors,
                "name": obj.get_name() or "",
                "role": obj.get_role_name(),
                "role_said": self.role_names.gettext(obj.get_role_name()),
                "value": value,
                "object": obj,
            }
        except Exception:  # the object went away with its window
            return None

    def names_in_document(self, obj):
        """The names of the controls and frames shown in the page or window `obj` is in."""
        Atspi = self.Atspi
        top = obj
        while top is not None and top.get_role() not in (Atspi.Role.DOCUMENT_WEB, Atspi.Role.FRAME):
            top = top.get_parent()
        if top is None:
            return []
        frames = (Atspi.Role.PANEL, Atspi.Role.GROUPING)
        names = []
        for node in descendants(top, 30, lambda n: n.get_state_set().contains(Atspi.StateType.SHOWING)):
            name = node.get_name() or ""
            focusable = node.get_state_set().contains(Atspi.StateType.FOCUSABLE)
            if name and node is not top and (focusable or node.get_role() in frames):
                names.append(name)
        return names

    def texts_of_window(self, obj):
        """The texts a dialog shows: its labels, and its own description."""
        Atspi = self.Atspi
        window = obj
        while window is not None and window.get_role() not in (
            Atspi.Role.DIALOG,
            Atspi.Role.ALERT,
            Atspi.Role.FRAME,
            Atspi.Role.DOCUMENT_WEB,
        ):
            window = window.get_parent()
        if window is None:
            return []
        texts = []
        for node in descendants(window, 12):
            if node.get_role() in (Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.PARAGRAPH):
                name = node.get_name() or ""
                if not name:
                    text = node.get_text_iface()
                    if text is not None:
                        name = text.get_text(0, text.get_character_count())
                if name.strip():
                    texts.append(name.strip())
        return texts
