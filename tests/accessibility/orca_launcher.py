"""Starts Orca with every utterance written to a file as it is spoken.

Orca's own speech log lives in memory; a handler on it writes each line at once, so the harness
reads what was said while Orca runs. Reading the whole page ("Say All") goes to the speech server
past that log; each of its utterances is logged as well, as "SAY ALL: '...'", as it is spoken.
Orca refuses to start beside another Orca of the same user, and its process name would let other
sessions' clean-ups kill this one, so neither check applies to a session that is private to its
own display and bus.

Usage: orca_launcher.py SPEECH_FILE ORCA_ARGUMENTS...
"""

import importlib.machinery
import importlib.util
import logging
import sys


def log_say_all(speech_log):
    from orca import speech

    say_all = speech.sayAll

    def logged(utterances):
        # The server asks for each utterance when the one before is spoken.
        for context, acss in utterances:
            speech_log.info("SAY ALL: '%s'", context.utterance)
            yield context, acss

    speech.sayAll = lambda utterances, progress: say_all(logged(utterances), progress)


def main():
    speech_file = sys.argv[1]
    handler = logging.FileHandler(speech_file, mode="w", encoding="utf-8")
    handler.setFormatter(logging.Formatter("%(message)s"))
    speech_log = logging.getLogger("speech")
    speech_log.addHandler(handler)

    loader = importlib.machinery.SourceFileLoader("orca_cli", "/usr/bin/orca")
    found = importlib.util.spec_from_loader("orca_cli", loader)
    cli = importlib.util.module_from_spec(found)
    loader.exec_module(cli)
    cli.otherOrcas = lambda: []
    cli.setProcessName = lambda name: None
    log_say_all(speech_log)
    sys.argv = ["orca"] + sys.argv[2:]
    return cli.main()


if __name__ == "__main__":
    sys.exit(main())
