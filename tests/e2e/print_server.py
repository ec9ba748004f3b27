"""A print server of the test's own: a CUPS daemon with its configuration,
spool and logs in a temporary directory, reachable only through a socket in
that directory, with one PDF printer (cups-pdf) as its default queue. What the
printer prints lands as a PDF file in the temporary directory too.

cups-pdf reads its settings from a fixed place, the system's CUPS directory:
a file named after the queue there (cups-pdf-<queue>.conf) sends this queue's
output to the test's directory. The queue's name is unique to the test, and
the file goes when the server stops, so the system is left as it was.

It needs root: the daemon runs its filters as the "lp" user and the PDF
backend as root (its file mode says so).

The program sees the server through CUPS_SERVER (env())."""

import glob
import os
import shutil
import subprocess
import tempfile
import time

from waiting import wait_until

SYSTEM_CUPS = "/etc/cups"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
CUPS_PDF_BACKEND = "/usr/lib/cups/backend/cups-pdf"
QUEUE_PREFIX = "rc-test-"


class PrintServerError(RuntimeError):
    pass


def _need(path, package):
    if not os.path.exists(path):
        raise PrintServerError("%s is missing: install the Debian package %s (scripts/setup.sh)"
                               % (path, package))


def _remove_stale_queue_configs():
    """The queue files of tests that were killed before they could remove
    them (their process is gone)."""
    for path in glob.glob(os.path.join(SYSTEM_CUPS, "cups-pdf-%s*.conf" % QUEUE_PREFIX)):
        pid = path[:-len(".conf")].rsplit("-", 1)[-1]
        if pid.isdigit() and not os.path.exists("/proc/%s" % pid):
            os.remove(path)


class PrintServer:
    """start() it, give the program env(), stop() it always."""

    def __init__(self):
        self.root = None
        self.queue = "%s%d" % (QUEUE_PREFIX, os.getpid())
        self.process = None
        self.queue_config = os.path.join(SYSTEM_CUPS, "cups-pdf-%s.conf" % self.queue)
        self.start_seconds = None

    # --- where things are ------------------------------------------------

    @property
    def socket(self):
        return os.path.join(self.root, "cups.sock")

    @property
    def output(self):
        """The directory the printer writes its PDF files to."""
        return os.path.join(self.root, "printed")

    def env(self):
        """The environment that makes a program print to this server."""
        return {"CUPS_SERVER": self.socket}

    def error_log(self):
        try:
            with open(os.path.join(self.root, "log", "error_log"), errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    # --- starting and stopping ---------------------------------------------

    def start(self):
        if os.geteuid() != 0:
            raise PrintServerError(
                "the print server needs root: its PDF printer runs as root and its "
                "filters as the lp user (run the end-to-end tests as root, as CI does)")
        _need("/usr/sbin/cupsd", "cups")
        _need("/usr/sbin/lpadmin", "cups-client")
        _need(CUPS_PDF_BACKEND, "printer-driver-cups-pdf")
        _need(CUPS_PDF_PPD, "printer-driver-cups-pdf")
        started = time.monotonic()
        _remove_stale_queue_configs()
        self.root = tempfile.mkdtemp(prefix="rc-cups-")
        try:
            self._configure()
            self._start_daemon()
            self._add_printer()
        except BaseException:
            self.stop()
            raise
        self.start_seconds = time.monotonic() - started

    def _configure(self):
        # The filters run as lp: they must reach the spool through these
        # directories.
        os.chmod(self.root, 0o755)
        directories = {}
        for name in ("etc", "etc/ppd", "spool", "spool/tmp", "cache", "state", "log",
                     "printed", "cups-pdf-spool"):
            path = os.path.join(self.root, name)
            os.makedirs(path, exist_ok=True)
            os.chmod(path, 0o755)
            directories[name] = path
        os.chmod(directories["spool/tmp"], 0o1777)
        # cups-pdf makes the file as root and hands it to the job's owner.
        os.chmod(directories["printed"], 0o1777)
        os.chmod(directories["cups-pdf-spool"], 0o1777)

        with open(os.path.join(directories["etc"], "cups-files.conf"), "w") as conf:
            conf.write("\n".join([
                "ServerRoot %s" % directories["etc"],
                "RequestRoot %s" % directories["spool"],
                "TempDir %s" % directories["spool/tmp"],
                "CacheDir %s" % directories["cache"],
                "StateDir %s" % directories["state"],
                "AccessLog %s/access_log" % directories["log"],
                "ErrorLog %s/error_log" % directories["log"],
                "PageLog %s/page_log" % directories["log"],
                "Printcap %s/printcap" % directories["etc"],
                "User lp",
                "Group lp",
                "SystemGroup root",
                "Sandboxing Relaxed",
                "",
            ]))
        with open(os.path.join(directories["etc"], "cupsd.conf"), "w") as conf:
            # A socket only: nothing listens on the network.
            conf.write("\n".join([
                "LogLevel info",
                "Listen %s" % self.socket,
                "Browsing No",
                "BrowseLocalProtocols none",
                "WebInterface No",
                "DefaultAuthType None",
                "<Location />",
                "  Order allow,deny",
                "  Allow all",
                "</Location>",
                "<Policy default>",
                "  <Limit All>",
                "    Order deny,allow",
                "  </Limit>",
                "</Policy>",
                "",
            ]))
        # cups-pdf: this queue's output to the test's directory, its own
        # spool and log, no group the system may lack.
        with open(self.queue_config, "w") as conf:
            conf.write("\n".join([
                "# Written by the Record Calculator's end-to-end test; removed when it ends.",
                "Out %s" % directories["printed"],
                "AnonDirName %s" % directories["printed"],
                "Spool %s" % directories["cups-pdf-spool"],
                "Log %s" % directories["log"],
                "Grp root",
                "UserUMask 0022",
                "",
            ]))

    def _lp(self, *args):
        result = subprocess.run(list(args), env=dict(os.environ, **self.env()),
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
        if result.returncode != 0:
            raise PrintServerError("%s failed: %s%s\n%s" % (
                " ".join(args), result.stdout, result.stderr, self.error_log()))
        return result.stdout

    def _start_daemon(self):
        etc = os.path.join(self.root, "etc")
        self.process = subprocess.Popen(
            ["/usr/sbin/cupsd", "-f", "-c", os.path.join(etc, "cupsd.conf"),
             "-s", os.path.join(etc, "cups-files.conf")],
            start_new_session=True, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        def answers():
            if self.process.poll() is not None:
                raise PrintServerError("cupsd ended at once: %s\n%s" % (
                    self.process.stderr.read().decode(errors="replace"), self.error_log()))
            return os.path.exists(self.socket) and subprocess.run(
                ["lpstat", "-r"], env=dict(os.environ, **self.env()),
                capture_output=True).returncode == 0
        if not wait_until(answers, timeout=15):
            raise PrintServerError("cupsd did not answer on its socket\n" + self.error_log())

    def _add_printer(self):
        # The page reaches cups-pdf as PostScript. Made with ghostscript (the
        # filters' default) its fonts lose their map to Unicode: the printed
        # page looks right but its text reads back as other characters. Made
        # with cairo, as Debian's cups-pdf recommends, the text stays text.
        self._lp("lpadmin", "-p", self.queue, "-E", "-v", "cups-pdf:/%s" % self.queue,
                 "-P", CUPS_PDF_PPD, "-o", "pdftops-renderer-default=pdftocairo")
        self._lp("lpadmin", "-d", self.queue)

    def stop(self):
        if self.process is not None:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            self.process.stderr.close()
            self.process = None
        try:
            os.remove(self.queue_config)
        except FileNotFoundError:
            pass
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    # --- what was printed --------------------------------------------------

    def printed_files(self):
        if not os.path.isdir(self.output):
            return []
        return sorted(os.path.join(self.output, name) for name in os.listdir(self.output)
                      if name.endswith(".pdf"))

    def jobs_done(self):
        """True when the server has no job waiting or printing."""
        return self._lp("lpstat", "-o").strip() == ""
