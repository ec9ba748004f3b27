#!/usr/bin/python3
"""The command line record-calculator as installed (cmake --install into a
temporary prefix), run with no display at all: it answers, in text and in
JSON, fails as documented, and links none of Qt's libraries (ldd).

RC_BUILD_DIR names the build to install, RC_CMAKE the cmake to do it with.
The expected texts are the rules' (see test_calculate.py for the figures)."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

_prefix = None


def setUpModule():  # noqa: N802 - unittest's name
    global _prefix
    _prefix = tempfile.mkdtemp(prefix="rc-install-")
    subprocess.run([os.environ["RC_CMAKE"], "--install", os.environ["RC_BUILD_DIR"],
                    "--prefix", _prefix], check=True, stdout=subprocess.DEVNULL)


def tearDownModule():  # noqa: N802 - unittest's name
    if _prefix:
        shutil.rmtree(_prefix, ignore_errors=True)


def no_display_env(**more):
    """The environment of a login without any display: no X, no Wayland, no
    session bus."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                           "QT_QPA_PLATFORM")}
    env.update(more)
    return env


class InstalledCommandLine(unittest.TestCase):
    def setUp(self):
        self.program = os.path.join(_prefix, "bin", "record-calculator")
        self.assertTrue(os.access(self.program, os.X_OK), "not installed: %s" % self.program)

    def run_program(self, *args, env=None):
        # Through env -u as a shell user would, on top of the cleaned
        # environment.
        return subprocess.run(["env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", self.program,
                               *args], env=env or no_display_env(LC_ALL="C.UTF-8"),
                              capture_output=True, text=True, timeout=30)

    def test_links_no_qt(self):
        result = subprocess.run(["ldd", self.program], capture_output=True, text=True, check=True)
        libraries = [line.split()[0] for line in result.stdout.splitlines() if line.strip()]
        self.assertTrue(libraries, "ldd listed no library")
        for library in libraries:
            self.assertNotRegex(library, r"libQt6(Gui|Widgets|Core|PrintSupport)|libX11|libxcb")

    def test_answers_without_a_display(self):
        cases = [
            # arguments, the JSON object's values. One camera, 30 IPS x 28
            # kB = 840 kB/s: 10 GB last 3.3069 h, margin 0.165 -> 0.2; one
            # day needs 72.576 GB -> 72, margin 3.6288 -> 3.6.
            (["--disk=10"], {"days": "0", "hours": "3.3", "margin_hours": "0.2"}),
            (["--days=1"], {"disk_gb": "72", "margin_gb": "3.6"}),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                result = self.run_program(*args, "--format=json")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                answer = json.loads(result.stdout)
                self.assertEqual({key: answer[key] for key in expected}, expected)
                self.assertEqual(answer["cameras"], [{"camera": 1, "mode": "INTERLEAVED",
                                                      "alarm": False, "ips": "30"}])

    def test_text_with_a_comma(self):
        result = self.run_program("--disk=10", "--separator=,")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("3,3", result.stdout)

    def test_errors(self):
        cases = [
            # arguments, exit status, words the message must hold
            (["--disk=0b101"], 1, "'0b101' is not a valid integer value."),  # as the window's field
            (["--disk=$FFFFFFFF"], 1, "'$FFFFFFFF' is not a valid disk size"),  # as typed, not -1
            (["--cameras=17", "--disk=10"], 2, "17"),  # outside its range
            (["--disk=10", "--days=1"], 2, "--days"),  # both questions
            (["--days=1", "--separator=5"], 2, "'5' for --separator"),  # a digit
            (["--help=yes"], 2, "'--help' doesn't allow an argument"),
            (["--batch=/"], 3, "cannot read the batch file '/': Is a directory"),
        ]
        for args, status, words in cases:
            with self.subTest(args=args):
                result = self.run_program(*args)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.startswith("record-calculator: "), result.stderr)
                self.assertIn(words, result.stderr)
                self.assertEqual("Try 'record-calculator --help'" in result.stderr, status == 2)

    def test_batch_through_a_pipe_to_head(self):
        """A long batch cut short by head: one whole line, no message; and the
        command line's --hours for a row's days."""
        script = ('{ echo days; seq 1 50000; } | "$1" --batch=- --hours=12 2>"$2" | head -n 1; '
                  'echo "status ${PIPESTATUS[1]}"')
        with tempfile.NamedTemporaryFile() as err:
            result = subprocess.run(["bash", "-c", script, "bash", self.program, err.name],
                                    env=no_display_env(LC_ALL="C.UTF-8"), capture_output=True,
                                    text=True, timeout=120)
            self.assertEqual(open(err.name, encoding="utf-8").read(), "")
        first, status = result.stdout.splitlines()
        # One day and 12 hours at 840 kB/s: 108.864 GB.
        self.assertEqual(json.loads(first)["disk_gb"], "108")
        self.assertEqual(status, "status 3")

    def test_manual_installed(self):
        manual = os.path.join(_prefix, "share", "man", "man1", "record-calculator.1")
        self.assertTrue(os.path.isfile(manual), "no manual page at %s" % manual)


if __name__ == "__main__":
    unittest.main(verbosity=2)
