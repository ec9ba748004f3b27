"""Waiting for the program: it reacts to input on its own time."""

import time

TIMEOUT = 10.0  # seconds to wait for anything the program should do at once
POLL = 0.02


def wait_until(condition, timeout=TIMEOUT):
    """Polls condition() until it returns something true; returns that value,
    or None after the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(POLL)
