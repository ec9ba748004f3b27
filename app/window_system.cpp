#include "app/window_system.h"

#include <cstdlib>
#include <cstring>

namespace {

bool IsSet(const char *value) { return value != nullptr && *value != '\0'; }

bool NamesPlatform(int argc, const char *const *argv) {
  // Qt takes "-platform name" and "--platform name" alike, and ignores the
  // option without a name after it.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  }
  return false;
}

} // namespace

std::string ChooseWindowSystem(const std::function<const char *(const char *)> &variable, int argc,
                               const char *const *argv) {
  // The user's own choice wins.
  if (IsSet(variable("QT_QPA_PLATFORM")) || NamesPlatform(argc, argv))
    return "";
  const char *session = variable("XDG_SESSION_TYPE");
  const bool wayland_session = IsSet(variable("WAYLAND_DISPLAY")) ||
                               (session != nullptr && std::strcmp(session, "wayland") == 0);
  if (!wayland_session)
    return "";
  // X11 through XWayland keeps the program's window placement; should
  // XWayland not answer, Wayland still shows the windows.
  if (IsSet(variable("DISPLAY")))
    return "xcb;wayland";
  return "wayland";
}

void PreferWindowSystem(int argc, const char *const *argv) {
  const std::string platform = ChooseWindowSystem(std::getenv, argc, argv);
  if (platform.empty())
    return;
#ifdef _WIN32
  // The C library of Windows has no setenv.
  _putenv_s("QT_QPA_PLATFORM", platform.c_str());
#else
  setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
#endif
}
