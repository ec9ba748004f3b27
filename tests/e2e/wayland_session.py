"""A private Wayland desktop: the sway compositor on its headless backend
(no screen, no input devices) with XWayland, a session bus and the
accessibility bus, all started for the tests and torn down with everything
they started. sway refuses to run as root: a journey started as root runs
itself again as an unprivileged user (run_as_unprivileged_user)."""

import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

from Xlib import display as xdisplay
from Xlib import error as xerror

from waiting import wait_until
from x_input import press as x_press
from x_session import SCREEN_SIZE, Desktop

USER = "rc-e2e-wayland"
# What the session is made of, and what drives and watches it.
TOOLS = ("sway", "swaymsg", "Xwayland", "wtype", "grim", "xdotool")
# The output's name on sway's headless backend.
OUTPUT = "HEADLESS-1"

# The compositor: one output of the size the X desktop has, no borders or
# title bars (a window's rectangle is its own), XWayland started at once,
# and Alt+F4 as the compositor's close. The last line tells the test the
# sockets sway made.
CONFIG = """\
output {output} mode {width}x{height} position 0 0
default_border none
default_floating_border none
xwayland enable
focus_on_window_activation focus
bindsym Mod1+F4 kill
exec printf '%s %s %s\\n' "$WAYLAND_DISPLAY" "$DISPLAY" "$SWAYSOCK" > {sockets}.part && \
mv {sockets}.part {sockets}
"""

# xdotool's names of the modifiers, as wtype names them.
_MODIFIERS = {"alt": "alt", "shift": "shift", "ctrl": "ctrl", "super": "logo"}
_MODIFIER_KEYS = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L", "super": "Super_L"}


def run_as_unprivileged_user():
    """Started as root: makes the unprivileged user once and runs this
    journey again as that user; exits with the journey's exit code. Started
    as anyone else: returns.

    The source and build trees may lie below a directory only root may
    enter (a home directory, a private temporary directory), so the user
    runs copies: the journey's scripts, the program and the sanitizers'
    suppressions, in a directory of its own; the screenshots come back
    into the build tree afterwards."""
    if os.getuid() != 0:
        return
    try:
        pwd.getpwnam(USER)
    except KeyError:
        # A system user without a home or a login; another journey may
        # be making it at the same moment (exit code 9: it exists).
        made = subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                               "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin",
                               USER])
        if made.returncode not in (0, 9):
            raise RuntimeError("useradd failed with exit code %d" % made.returncode)
    user = pwd.getpwnam(USER)
    shots = screenshot_directory()
    stage = tempfile.mkdtemp(prefix="rc-e2e-wayland-")
    try:
        os.chmod(stage, 0o755)
        environment = dict(os.environ)
        scripts = os.path.join(stage, "e2e")
        shutil.copytree(os.path.dirname(os.path.abspath(sys.argv[0])), scripts,
                        ignore=shutil.ignore_patterns("__pycache__"))
        program = os.environ.get("RC_CALCULATOR")
        if program:
            environment["RC_CALCULATOR"] = shutil.copy(program, os.path.join(stage, "Calculator"))
        environment["LSAN_OPTIONS"] = _staged_suppressions(os.environ.get("LSAN_OPTIONS"), stage)
        staged_shots = os.path.join(stage, "shots")
        os.mkdir(staged_shots)
        os.chown(staged_shots, user.pw_uid, user.pw_gid)
        environment["RC_SCREENSHOTS"] = staged_shots
        journey = subprocess.run(
            [sys.executable, os.path.join(scripts, os.path.basename(sys.argv[0])), *sys.argv[1:]],
            user=user.pw_uid, group=user.pw_gid, extra_groups=[], cwd=stage, env=environment)
        shutil.copytree(staged_shots, shots, dirs_exist_ok=True)
    finally:
        shutil.rmtree(stage, ignore_errors=True)
    sys.exit(journey.returncode)


def _staged_suppressions(options, stage):
    """LSAN_OPTIONS with its suppressions file copied into `stage`."""
    if not options:
        return ""
    staged = []
    for option in options.split(":"):
        name, _, value = option.partition("=")
        if name == "suppressions" and value:
            option = "suppressions=" + shutil.copy(value, os.path.join(stage, "leaks.supp"))
        staged.append(option)
    return ":".join(staged)


def screenshot_directory():
    """Where the journeys leave their screenshots to be looked at: beside
    the test's working directory in the build tree."""
    return os.environ.get("RC_SCREENSHOTS") or os.path.join(os.getcwd(), "wayland-screenshots")


class WaylandDesktop(Desktop):
    """sway with XWayland, a session bus and the accessibility bus. With
    `xwayland_program` the program runs through XWayland (DISPLAY set), its
    keys come from XTest (xdotool); otherwise natively (no DISPLAY), its
    keys from the compositor's virtual keyboard (wtype). Either way the
    program makes its own choice of platform: the session says it is
    Wayland and names no Qt platform."""

    def __init__(self, xwayland_program):
        super().__init__()
        self.xwayland_program = xwayland_program
        self.x_display = None
        self.program_environment = {"QT_QPA_PLATFORM": None, "XDG_SESSION_TYPE": "wayland"}
        if not xwayland_program:
            self.program_environment["DISPLAY"] = None

    def start(self):
        missing = [tool for tool in TOOLS if shutil.which(tool) is None]
        if missing:
            raise RuntimeError("missing: %s (scripts/setup.sh installs them)" % ", ".join(missing))
        self._make_home()
        sockets = os.path.join(self.runtime, "sockets")
        config = os.path.join(self.home, "sway.config")
        with open(config, "w") as out:
            out.write(CONFIG.format(output=OUTPUT, width=SCREEN_SIZE[0], height=SCREEN_SIZE[1],
                                    sockets=sockets))
        self._spawn(["sway", "--config", config],
                    env=dict(os.environ, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                             WLR_RENDERER="pixman", WLR_HEADLESS_OUTPUTS="1"))
        if not wait_until(lambda: os.path.exists(sockets), timeout=15):
            raise RuntimeError("sway did not start")
        with open(sockets) as sockets_file:
            wayland, x_display, swaysock = sockets_file.read().rstrip("\n").split(" ")
        if not x_display:
            raise RuntimeError("sway started no XWayland (is Xwayland installed?)")
        os.environ.update({"WAYLAND_DISPLAY": wayland, "SWAYSOCK": swaysock,
                           "XDG_SESSION_TYPE": "wayland"})
        self.x_display = x_display
        # The headless backend has no keyboard, and a seat without one gives
        # no window the keyboard focus: a virtual keyboard stays for the
        # whole session (wtype waiting for text that never comes). Each
        # press() adds a keyboard of its own for its keys.
        self.keyboard = subprocess.Popen(["wtype", "-"], stdin=subprocess.PIPE,
                                         start_new_session=True)
        self.processes.append(self.keyboard)
        if not wait_until(lambda: any(device["type"] == "keyboard"
                                      for device in self.swaymsg(kind="get_inputs"))):
            raise RuntimeError("the compositor has no keyboard")
        # XWayland answers once it has started.
        self.x = wait_until(self._connect_x, timeout=15)
        if self.x is None:
            raise RuntimeError("XWayland did not start")
        if self.xwayland_program:
            # xdotool and the program find XWayland here.
            os.environ["DISPLAY"] = x_display

        self._start_session_bus()
        self._start_accessibility()

    def _connect_x(self):
        try:
            return xdisplay.Display(self.x_display)
        except (xerror.DisplayError, ConnectionError):
            return None

    # --- the compositor --------------------------------------------------

    @staticmethod
    def swaymsg(*args, kind="command"):
        done = subprocess.run(["swaymsg", "--raw", "--type", kind, *args], check=True,
                              capture_output=True, text=True)
        return json.loads(done.stdout) if done.stdout.strip() else None

    def nodes(self):
        """Every window sway manages: (node, floating) depth first."""
        def walk(node, floating):
            yield node, floating
            for child in node.get("nodes", []):
                yield from walk(child, floating)
            for child in node.get("floating_nodes", []):
                yield from walk(child, True)
        return [(node, floating) for node, floating in walk(self.swaymsg(kind="get_tree"), False)
                if node.get("pid")]

    def node_titled(self, title):
        for node, floating in self.nodes():
            if node.get("name") == title:
                return node, floating
        return None

    def output_rect(self):
        for output in self.swaymsg(kind="get_outputs"):
            if output["name"] == OUTPUT:
                rect = output["rect"]
                return rect["x"], rect["y"], rect["width"], rect["height"]
        raise AssertionError("no output %s" % OUTPUT)

    # --- what the journeys ask of any desktop ------------------------------

    def press(self, *keys):
        """Keys as the compositor gets them from a keyboard: through XTest
        into XWayland for a program there, else the compositor's virtual
        keyboard (wtype). Names as xdotool knows them ("alt+F4")."""
        if self.xwayland_program:
            x_press(*keys)
            return
        argv = ["wtype"]
        for key in keys:
            *modifiers, name = key.split("+")
            modifiers = [_MODIFIERS[m.lower()] for m in modifiers]
            # A modifier pressed and released alone ("alt") is a key of its
            # own: -M would only change the modifier state.
            name = _MODIFIER_KEYS.get(name.lower(), name)
            for modifier in modifiers:
                argv += ["-M", modifier]
            argv += ["-k", name]
            for modifier in reversed(modifiers):
                argv += ["-m", modifier]
        subprocess.run(argv, check=True)

    def is_active(self, title):
        for node, _ in self.nodes():
            if node.get("focused"):
                return node.get("name") == title
        return False

    def activate(self, title):
        self.swaymsg('[title="^%s$"] focus' % title.replace('"', '\\"'))

    def close_active(self):
        """The compositor's close of the focused window (Alt+F4 in this
        session): the program gets the close request of a Wayland window,
        or WM_DELETE_WINDOW through XWayland."""
        self.swaymsg("kill")

    # --- the compositor's own pictures ---------------------------------------

    def screenshot(self, path):
        """The output as the compositor shows it, as a PNG file (grim)."""
        subprocess.run(["grim", "-o", OUTPUT, path], check=True)

    def pixels(self, rect):
        """The pixels of a rectangle of the output, row by row, as (red,
        green, blue): grim's PPM, read here."""
        x, y, width, height = rect
        ppm = subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d %dx%d" % (x, y, width, height),
                              "-"], check=True, capture_output=True).stdout
        # Header: "P6", width, height, maximum value, each followed by
        # white space, then the pixels as bytes.
        fields, rest = [], ppm
        while len(fields) < 4:
            rest = rest.lstrip()
            end = min(i for i in (rest.find(b" "), rest.find(b"\n")) if i >= 0)
            fields.append(rest[:end])
            rest = rest[end:]
        data = rest[1:]
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise AssertionError("grim gave no 8-bit PPM")
        size = (int(fields[1]), int(fields[2]))
        if len(data) != size[0] * size[1] * 3:
            raise AssertionError("grim's PPM is cut short")
        return size, [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
