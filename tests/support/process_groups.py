"""Ending what a test session started: each process in a group of its own (started with
start_new_session), so that what it started in turn ends with it."""

import os
import signal
import subprocess


def end_all(processes):
    """Asks every group to end, the last started first, then kills those that have not after 5 s."""
    for process in reversed(processes):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for process in reversed(processes):
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
