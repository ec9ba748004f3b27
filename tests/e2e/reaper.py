"""Leaves no process behind: the daemons that detach from their parent (the
accessibility bus and its registry, started on demand by the session bus)
come back to this process instead of init, and are reaped with the rest."""

import ctypes
import os
import signal
import time

from waiting import POLL


def become_subreaper():
    """Makes this process the one that orphaned descendants are given to."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def reap_children():
    """Waits for every process that is still a child of this one (daemons
    handed to it as the subreaper included), ending them first."""
    deadline = time.monotonic() + 5
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid:
            continue
        for child in _child_pids():
            try:
                os.kill(child, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
            except ProcessLookupError:
                pass
        time.sleep(POLL)


def _child_pids():
    me = str(os.getpid())
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == me:
            children.append(int(entry))
    return children
