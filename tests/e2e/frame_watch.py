"""Where the window manager puts the top-level windows, followed through the
X server's events."""

import os

from Xlib import X
from Xlib import display as xdisplay


class FrameWatch:
    """Follows the top-level windows the window manager puts on the screen
    (its frames, children of the root window): where each one is when it is
    mapped and every place it moves to afterwards."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.x = xdisplay.Display(os.environ["DISPLAY"])
        self.x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        self.place = {}  # window id -> its latest (x, y)
        self.moves = {}  # window id -> places since it was mapped

    def close(self):
        self.x.close()

    def _drain(self):
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type in (X.CreateNotify, X.ConfigureNotify):
                here = (event.x, event.y)
                self.place[event.window.id] = here
                moves = self.moves.get(event.window.id)
                if moves is not None and moves[-1] != here:
                    moves.append(here)
            elif event.type == X.MapNotify and event.window.id not in self.moves:
                self.moves[event.window.id] = [self.place.get(event.window.id)]

    def places_since_mapped(self, client):
        """The places of the frame round `client` since it was first mapped:
        the first entry is where it appeared."""
        self._drain()
        return list(self.moves.get(self.frame_of(client).id, []))

    def frame_of(self, client):
        root = self.desktop.x.screen().root
        window = client
        while True:
            parent = window.query_tree().parent
            if parent.id == root.id:
                return window
            window = parent
