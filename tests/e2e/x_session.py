"""A private desktop: an X server (Xvfb) with a window manager (openbox), a
session bus and the accessibility bus, all started for the tests and torn
down with everything they started."""

import os
import shutil
import signal
import subprocess
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from Xlib import X, Xatom  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402
from Xlib import error as xerror  # noqa: E402

from reaper import become_subreaper, reap_children  # noqa: E402
from waiting import wait_until  # noqa: E402
from x_input import press, xdotool  # noqa: E402

SCREEN_SIZE = (1280, 1024)


def _read_line_from(fd):
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 1)
        if not chunk:
            break
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Desktop:
    """Xvfb, openbox, a session bus and the accessibility bus, all private."""

    def __init__(self):
        self.processes = []
        self.home = None
        self.x = None

    def start(self):
        self._make_home()
        # A free display number: the server picks it and writes it to a pipe.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                     "-screen", "0", "%dx%dx24" % SCREEN_SIZE],
                    pass_fds=(write_end,))
        os.close(write_end)
        number = _read_line_from(read_end)
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

        self._start_session_bus()

        self.x = xdisplay.Display(os.environ["DISPLAY"])
        # openbox with its default configuration (no user files: HOME is new).
        self._spawn(["openbox"])
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        if not wait_until(lambda: self.x.screen().root.get_full_property(check, X.AnyPropertyType),
                          timeout=10):
            raise RuntimeError("openbox did not start")

        self._start_accessibility()

    def _make_home(self):
        """A new home and runtime directory, and none of the caller's display
        or accessibility bus."""
        # stop() reaps the daemons the session bus starts, too.
        become_subreaper()

        self.home = tempfile.mkdtemp(prefix="rc-e2e-")
        self.runtime = os.path.join(self.home, "runtime")
        os.mkdir(self.runtime, 0o700)
        os.environ.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
        })
        for name in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                     "SWAYSOCK", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(name, None)

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        address = _read_line_from(read_end)
        if not address:
            raise RuntimeError("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    @staticmethod
    def _start_accessibility():
        # The accessibility bus is started by the session bus on first use.
        Atspi.init()
        desktop = Atspi.get_desktop(0)
        # No cached texts or states in the program's application: every read
        # asks the program (Program sets that for it). The desktop's own
        # states are read once and kept: told of a new application (GTK's,
        # which a platform theme that loads GTK registers beside the
        # program's), AT-SPI's library looks at them from inside its D-Bus
        # dispatch, and a call to the registry from there would hang the
        # reader for good (libdbus cannot re-enter its dispatch).
        desktop.set_cache_mask(Atspi.Cache.STATES)
        desktop.get_state_set()

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, start_new_session=True, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   **kwargs)
        self.processes.append(process)
        return process

    def stop(self):
        try:
            Atspi.exit()
        except Exception:  # noqa: BLE001 - the bus may already be gone
            pass
        if self.x is not None:
            self.x.close()
        # Each was started in a process group of its own; the daemons the
        # session bus started sit in the bus's group.
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        reap_children()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    # --- what the journeys ask of any desktop -------------------------------

    # The platform the program is started on: the X server's.
    program_environment = {"QT_QPA_PLATFORM": "xcb"}

    @staticmethod
    def press(*keys):
        press(*keys)

    def is_active(self, title):
        """Whether the window of that title has the focus."""
        window = self.window_titled(title)
        return window is not None and self.active_window() == window.id

    def activate(self, title):
        xdotool("windowactivate", "--sync", str(self.window_titled(title).id))

    def close_active(self):
        """The window manager's close (Alt+F4 in openbox): the program gets
        WM_DELETE_WINDOW for its active window."""
        press("alt+F4")

    # --- the X side: windows as the window manager frames them -------------

    def atom(self, name):
        return self.x.intern_atom(name)

    def client_windows(self):
        root = self.x.screen().root
        prop = root.get_full_property(self.atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        return [self.x.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def window_titled(self, title):
        for window in self.client_windows():
            try:
                prop = window.get_full_property(self.atom("_NET_WM_NAME"),
                                                self.atom("UTF8_STRING"))
            except xerror.BadWindow:
                continue
            if prop and prop.value.decode() == title:
                return window
        return None

    def active_window(self):
        prop = self.x.screen().root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"),
                                                      Xatom.WINDOW)
        return prop.value[0] if prop and len(prop.value) else None

    def outer_rect(self, window):
        """(left, top, width, height) of the window with the frame the window
        manager put round it (_NET_FRAME_EXTENTS), in screen coordinates."""
        extents = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
        left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
        geometry = window.get_geometry()
        origin = self.x.screen().root.translate_coords(window, 0, 0)
        return (origin.x - left, origin.y - top,
                geometry.width + left + right, geometry.height + top + bottom)
