// Starts a program on the X display, measures the time until its first
// top-level window is mapped, lets it settle, reads its resident memory and
// ends it. Prints one line: "<milliseconds> <VmRSS kB> <CPU milliseconds>",
// the last being the processor time the program's threads had used when the
// window was mapped: on a busy machine it varies less than the elapsed time.
//
//   startup_probe [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// The probe subscribes to the root window's map events before it forks, so
// no map can be missed, and it times from just before the fork: the figure
// includes exec, dynamic linking, Qt's start-up and the window's creation.

#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "startup_probe: %s\n", what);
  std::exit(2);
}

xcb_atom_t InternAtom(xcb_connection_t *c, const char *name) {
  xcb_intern_atom_reply_t *reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  if (!reply)
    Fail("cannot intern an atom");
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The _NET_WM_PID the window's owner set, or -1.
long WindowPid(xcb_connection_t *c, xcb_window_t window, xcb_atom_t pidAtom) {
  xcb_get_property_reply_t *reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  long pid = -1;
  if (reply && xcb_get_property_value_length(reply) == 4)
    pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
  std::free(reply);
  return pid;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Processor time of all the process's threads so far, from the scheduler's
// nanosecond counters.
double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR *dir = opendir(tasks.c_str());
  if (!dir)
    return -1;
  double ns = 0;
  while (dirent *entry = readdir(dir)) {
    if (entry->d_name[0] == '.')
      continue;
    std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu)
      ns += onCpu;
  }
  closedir(dir);
  return ns / 1e6;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (Exited(pid))
      return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char **argv) {
  int settleMs = 1000;
  int timeoutMs = 30000;
  int first = 1;
  for (; first < argc; ++first) {
    if (!std::strcmp(argv[first], "--settle-ms") && first + 1 < argc)
      settleMs = std::atoi(argv[++first]);
    else if (!std::strcmp(argv[first], "--timeout-ms") && first + 1 < argc)
      timeoutMs = std::atoi(argv[++first]);
    else if (!std::strcmp(argv[first], "--")) {
      ++first;
      break;
    } else
      break;
  }
  if (first >= argc)
    Fail("usage: startup_probe [--settle-ms N] [--timeout-ms N] -- program [args...]");

  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c))
    Fail("cannot open the display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t pidAtom = InternAtom(c, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
  // The subscription is in place once the server has answered a request.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0)
    Fail("cannot fork");
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[first], argv + first);
    std::perror("startup_probe: exec");
    _exit(127);
  }

  double mappedMs = -1;
  double cpuMs = -1;
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (mappedMs < 0) {
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
        const double at = NowMs();
        if (!map->override_redirect && WindowPid(c, map->window, pidAtom) == pid) {
          mappedMs = at - start;
          cpuMs = CpuMs(pid);
        }
      }
      std::free(event);
      if (mappedMs >= 0)
        break;
    }
    if (mappedMs >= 0)
      break;
    if (xcb_connection_has_error(c)) {
      Stop(pid);
      Fail("lost the display");
    }
    if (Exited(pid))
      Fail("the program ended before it mapped a window");
    if (NowMs() - start > timeoutMs) {
      Stop(pid);
      Fail("no window was mapped in time");
    }
    poll(&fd, 1, 50);
  }

  usleep(static_cast<useconds_t>(settleMs) * 1000);
  const long rss = ResidentKb(pid);
  Stop(pid);
  xcb_disconnect(c);
  if (rss < 0)
    Fail("cannot read the program's resident memory");
  std::printf("%.1f %ld %.1f\n", mappedMs, rss, cpuMs);
  return 0;
}
