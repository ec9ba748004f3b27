"""The calculator as a user meets it: a private X server (Xvfb) with a window
manager (openbox), a private session bus with the accessibility bus, real key
presses and clicks through XTest (xdotool), and every text read back through
AT-SPI, the way a screen reader reads it.

One desktop is started per test module (setUpModule) and torn down with
everything it started; every test starts its own program (ProgramTestCase).
The program to run is named by the environment variable RC_CALCULATOR.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from Xlib import X, Xatom  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402
from Xlib import error as xerror  # noqa: E402

MAIN_TITLE = "TAMSA Record Calculator V1.03"
SCREEN_SIZE = (1280, 1024)
TIMEOUT = 10.0  # seconds to wait for anything the program should do at once
POLL = 0.02

Role = Atspi.Role
State = Atspi.StateType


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
        # Daemons that detach from their parent (the accessibility bus and its
        # registry, started on demand by the session bus) come back to this
        # process instead of init, so that stop() can reap every one of them.
        PR_SET_CHILD_SUBREAPER = 36
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

        self.home = tempfile.mkdtemp(prefix="rc-e2e-")
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
        })
        for name in ("XAUTHORITY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(name, None)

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

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        address = _read_line_from(read_end)
        if not address:
            raise RuntimeError("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

        self.x = xdisplay.Display(os.environ["DISPLAY"])
        # openbox with its default configuration (no user files: HOME is new).
        self._spawn(["openbox"])
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        if not wait_until(lambda: self.x.screen().root.get_full_property(check, X.AnyPropertyType),
                          timeout=10):
            raise RuntimeError("openbox did not start")

        # The accessibility bus is started by the session bus on first use.
        Atspi.init()
        desktop = Atspi.get_desktop(0)
        # No cached texts or states: every read asks the program.
        desktop.set_cache_mask(Atspi.Cache.NONE)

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


# --- input through the X server --------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(*keys):
    """Key presses as the keyboard sends them, to the window that has the
    focus: names as xdotool knows them ("End", "BackSpace", "alt+F4")."""
    xdotool("key", "--delay", "20", *keys)


def click_at(x, y):
    # No --sync: the server takes the move and the click in this order, and
    # a move to where the pointer already is would wait in vain.
    xdotool("mousemove", str(x), str(y), "click", "1")


# --- reading through AT-SPI ------------------------------------------------

def children(accessible):
    result = []
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


def descendants(accessible, into_lists=False):
    """Every accessible below `accessible`, depth first. The item lists inside
    combo boxes are long and left out unless asked for."""
    for child in children(accessible):
        yield child
        if not into_lists and child.get_role() == Role.LIST and \
                accessible.get_role() == Role.COMBO_BOX:
            continue
        yield from descendants(child, into_lists)


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def showing(accessible):
    return has_state(accessible, State.SHOWING)


def text_of(accessible):
    """What a screen reader reads as the control's content: the text of a
    field, the caption of a label, the chosen item of a combo box."""
    if accessible.get_role() in (Role.TEXT, Role.ENTRY, Role.PASSWORD_TEXT):
        return Atspi.Text.get_text(accessible, 0, -1)
    return accessible.get_name()


def labels_of(accessible):
    """The captions of the labels a screen reader reads for the control."""
    captions = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            captions += [relation.get_target(i).get_name()
                         for i in range(relation.get_n_targets())]
    return captions


def extents(accessible):
    rect = accessible.get_extents(Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


def click(accessible):
    """A click with the mouse into the middle of the control, where AT-SPI
    says it is on the screen."""
    x, y, width, height = extents(accessible)
    if width <= 0 or height <= 0:
        raise AssertionError("%r is not on the screen" % accessible.get_name())
    click_at(x + width // 2, y + height // 2)


class Program:
    """One running calculator, started by the test."""

    def __init__(self, desktop, env=None):
        """`env`: more environment for the program (a platform theme, a
        locale)."""
        self.desktop = desktop
        executable = os.environ.get("RC_CALCULATOR")
        if not executable:
            raise RuntimeError("RC_CALCULATOR names no program")
        env = dict(os.environ,
                   QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   **(env or {}))
        self.process = subprocess.Popen([executable], env=env, stdin=subprocess.DEVNULL)
        self.app = wait_until(self._find_application, timeout=15)
        if self.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")
        self.main = wait_until(lambda: self.window(MAIN_TITLE), timeout=15)
        if self.main is None:
            raise RuntimeError("the main window did not appear")
        # The window manager gives it the keyboard focus.
        if not wait_until(lambda: self.main_x_window() is not None and
                          self.desktop.active_window() == self.main_x_window().id and
                          has_state(self.main, State.ACTIVE)):
            raise RuntimeError("the main window did not get the focus")
        self._found = {}
        self._index = {}
        # The hours list is named by the label beside it, whose caption the
        # calculation changes: found while it still reads "Hr(s)".
        self.hours_list = self.combo("Hr(s)")

    def _find_application(self):
        # A platform theme that loads GTK registers a second, empty
        # application for the same process: the program's has the windows.
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.process.pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                continue
        return None

    def windows(self):
        return [w for w in children(self.app) if showing(w)]

    def window(self, title):
        for w in self.windows():
            if w.get_name() == title:
                return w
        return None

    def wait_for_window(self, title, gone=False):
        """Waits for the window of that title to show (or to go); gives the
        window (or True), or None when it did not."""
        if gone:
            return wait_until(lambda: self.window(title) is None)
        return wait_until(lambda: self.window(title))

    def main_x_window(self):
        return self.desktop.window_titled(MAIN_TITLE)

    def control(self, name, role, within=None):
        """The control of that accessible name and role (in the main window
        unless told otherwise). Hidden ones count: they are read as hidden."""
        if within is not None:
            for accessible in descendants(within):
                if accessible.get_role() == role and accessible.get_name() == name:
                    return accessible
            raise AssertionError("no %s named %r" % (Atspi.Role(role).value_nick, name))
        # The main window's controls are indexed once: walking the tree over
        # the bus for every look-up would take most of the test's time.
        if (name, role) not in self._index:
            self._index = {}
            for accessible in descendants(self.main):
                self._index.setdefault((accessible.get_name(), accessible.get_role()), accessible)
        if (name, role) not in self._index:
            raise AssertionError("no %s named %r" % (Atspi.Role(role).value_nick, name))
        return self._index[(name, role)]

    def field(self, name):
        return self.control(name, Role.TEXT)

    def label_beside(self, accessible):
        """The label a screen reader's flat review reads next to a field: the
        nearest showing label to its right on the same line."""
        x, y, width, height = extents(accessible)
        key = ("beside", x, y)
        if key in self._found:
            return self._found[key]
        best = None
        for label in descendants(self.main):
            if label.get_role() != Role.LABEL or not showing(label):
                continue
            lx, ly, _, lheight = extents(label)
            if lx >= x + width and ly < y + height and ly + lheight > y:
                if best is None or lx < extents(best)[0]:
                    best = label
        if best is None:
            raise AssertionError("no label beside %r" % accessible.get_name())
        self._found[key] = best
        return best

    def combo(self, caption):
        """The combo box a screen reader announces with that label caption
        (combo boxes are named by their labels; their own name is the item
        they show)."""
        key = ("combo", caption)
        if key not in self._found:
            for accessible in descendants(self.main):
                if accessible.get_role() == Role.COMBO_BOX and caption in labels_of(accessible):
                    self._found[key] = accessible
                    break
            else:
                raise AssertionError("no combo box labelled %r" % caption)
        return self._found[key]

    def choose_with_mouse(self, combo, item):
        """Opens the combo box's list with a click and clicks the item."""
        click(combo)
        items = wait_until(lambda: self._popup_items(combo))
        if not items:
            raise AssertionError("the list of %r did not open" % labels_of(combo))
        for accessible in items:
            if accessible.get_name() == item:
                click(accessible)
                break
        else:
            raise AssertionError("no item %r in the list" % item)
        if not wait_until(lambda: not self._popup_items(combo)):
            raise AssertionError("the list did not close")

    @staticmethod
    def _popup_items(combo):
        for child in children(combo):
            if child.get_role() == Role.LIST and showing(child) and extents(child)[2] > 0:
                return [item for item in children(child) if showing(item)]
        return []

    # --- the calculator's own controls ----------------------------------

    def results(self, keys=None):
        """What "Calculate" writes, read off the screen: the days, hours and
        disk size, the labels beside the hours and the disk size, and the
        images per second of every camera row shown ("CAM1" ...)."""
        hours = self.field("Record Time hours")
        if not showing(hours):
            hours = self.hours_list
        disk = self.field("HDD Size in GB")
        readers = {
            "days": lambda: text_of(self.field("Record Time days")),
            "hours": lambda: text_of(hours),
            "hours label": lambda: text_of(self.label_beside(hours)),
            "disk": lambda: text_of(disk),
            "disk label": lambda: text_of(self.label_beside(disk)),
        }
        # The window makes a camera row when a count first shows it: a row
        # it has not made is not on the screen either.
        rates = {}
        for accessible in descendants(self.main):
            if accessible.get_role() == Role.TEXT:
                rates.setdefault(accessible.get_name(), accessible)
        for n in range(1, 17):
            rate = rates.get("CAM%d images per second" % n)
            if rate is not None and (keys is None or "CAM%d" % n in keys) and showing(rate):
                readers["CAM%d" % n] = lambda rate=rate: text_of(rate)
        return {key: read() for key, read in readers.items() if keys is None or key in keys}

    def choose_about(self):
        """Clicks "About" in the menu bar."""
        click(self.control("About", Role.MENU_ITEM, within=self.app))

    def press_calculate(self):
        click(self.control("Calculate", Role.PUSH_BUTTON))

    def message_box(self):
        """The program's message box, while one shows."""
        for window in self.windows():
            if window.get_role() == Role.ALERT:
                return window
        return None

    def focused(self, accessible):
        return has_state(accessible, State.FOCUSED)

    def tab_to(self, accessible, key="Tab", limit=80):
        """Moves the focus with Tab (or another key) until `accessible` has
        it. Should the program lag behind and the focus pass the control,
        it comes round again."""
        for _ in range(limit):
            if self.focused(accessible):
                return
            press(key)
            wait_until(lambda: self.focused(accessible), timeout=0.15)
        raise AssertionError("%s never reached %r" % (key, accessible.get_name()))

    def close_main_window(self):
        """The window manager's close (Alt+F4 in openbox): the program gets
        WM_DELETE_WINDOW for its main window."""
        self.activate_main()
        press("alt+F4")

    def activate_main(self):
        window = self.main_x_window()
        if self.desktop.active_window() != window.id:
            xdotool("windowactivate", "--sync", str(window.id))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


_desktop = None


def setUpModule():  # noqa: N802 - unittest's name
    global _desktop
    _desktop = Desktop()
    try:
        _desktop.start()
    except BaseException:
        _desktop.stop()
        raise


def tearDownModule():  # noqa: N802 - unittest's name
    if _desktop is not None:
        _desktop.stop()


class ProgramTestCase(unittest.TestCase):
    """Starts a fresh program for every test and ends it afterwards."""

    # Set to follow the frames the window manager puts round the windows.
    watch_frames = False
    # More environment for the program: a platform theme, a locale.
    program_env = None

    def setUp(self):
        self.desktop = _desktop
        self.frames = None
        if self.watch_frames:
            self.frames = FrameWatch(self.desktop)
            self.addCleanup(self.frames.close)
        self.program = Program(self.desktop, self.program_env)
        self.addCleanup(self.program.stop)

    def assertCalculates(self, expected, key=None):  # noqa: N802
        """Presses "Calculate" (with the mouse, or Tab to it and `key`) and
        compares what the window then shows with `expected` (a part of
        Program.results()). The results must change, or there would be no
        telling the new ones from the old."""
        program = self.program
        self.assertNotEqual(program.results(expected.keys()), expected,
                            "the window shows these results already")
        if key is None:
            program.press_calculate()
        else:
            program.tab_to(program.control("Calculate", Role.PUSH_BUTTON))
            press(key)
        wait_until(lambda: program.message_box() or
                   program.results(expected.keys()) == expected)
        box = program.message_box()
        if box is not None:
            message = self.message_of(box)
            press("Return")
            self.fail("Calculate answered with the message box %r" % message)
        self.assertEqual(program.results(expected.keys()), expected)

    def assertCalculateFails(self, message):  # noqa: N802
        """Presses "Calculate", expects the message box with `message`, closes
        it with Enter and expects every result to stand as before."""
        program = self.program
        before = program.results()
        program.press_calculate()
        box = wait_until(program.message_box)
        self.assertIsNotNone(box, "no message box")
        self.assertEqual(box.get_name(), "Calculator")  # the program's title
        self.assertEqual(self.message_of(box), [message])
        press("Return")
        self.assertIsNotNone(wait_until(lambda: program.message_box() is None),
                             "Enter did not close the message box")
        self.assertEqual(program.results(), before)

    @staticmethod
    def message_of(box):
        return [text_of(a) for a in descendants(box) if a.get_role() == Role.LABEL]

    def assertEventually(self, read, expected, message=None):  # noqa: N802
        """The program reacts to input on its own time: waits up to TIMEOUT
        for read() to give `expected`, then compares what it gives."""
        wait_until(lambda: read() == expected)
        self.assertEqual(read(), expected, message)

    def assertStays(self, read, expected, seconds=0.5, message=None):  # noqa: N802
        """For things that must not happen: `read()` keeps giving `expected`
        for a while after the input."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertEqual(read(), expected, message)
            time.sleep(POLL)
