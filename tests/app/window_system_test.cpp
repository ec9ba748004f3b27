// The window system the program asks Qt for, over the environments it meets:
// X11 and Wayland sessions, with and without XWayland, and the user's own
// choice by variable or option.

#include "app/window_system.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char *name;
  std::map<std::string, std::string> environment;
  std::vector<const char *> arguments; // after the program's name
  const char *expected;                // "" leaves Qt's choice
};

const Case kCases[] = {
    {"X11Session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, ""},
    {"NoSessionAtAll", {}, {}, ""},
    {"TtySessionWithoutDisplays", {{"XDG_SESSION_TYPE", "tty"}}, {}, ""},
    {"WaylandWithXWayland",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}},
     {},
     "xcb;wayland"},
    {"WaylandWithoutXWayland",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
     {},
     "wayland"},
    // A compositor started by hand sets no session type.
    {"WaylandDisplayOnly", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, "wayland"},
    {"WaylandDisplayOnlyWithXWayland",
     {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":1"}},
     {},
     "xcb;wayland"},
    // A Wayland session whose socket the variable does not name.
    {"SessionTypeOnly", {{"XDG_SESSION_TYPE", "wayland"}}, {}, "wayland"},
    {"SessionTypeOnlyWithXWayland",
     {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
     {},
     "xcb;wayland"},
    // Empty is not set, as Qt reads it too.
    {"EmptyDisplayInWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, {}, "wayland"},
    {"EmptyWaylandDisplayInX11", {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}}, {}, ""},
    {"EmptyPlatformVariable",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
     {},
     "xcb;wayland"},
    // The user's choice wins, whatever the session.
    {"UserNamesWayland",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
     {},
     ""},
    {"UserNamesOffscreen",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "offscreen"}},
     {},
     ""},
    {"UserOptionPlatform",
     {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
     {"-platform", "wayland"},
     ""},
    {"UserOptionWithTwoDashes", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"--platform", "xcb"}, ""},
    {"UserOptionAfterOthers",
     {{"WAYLAND_DISPLAY", "wayland-0"}},
     {"-style", "fusion", "-platform", "xcb"},
     ""},
    // Qt ignores the option without a name after it; so does the choice.
    {"OptionWithoutName", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"-platform"}, "wayland"},
    // A value is not an option.
    {"PlatformAsValue", {{"WAYLAND_DISPLAY", "wayland-0"}}, {"-style", "platform"}, "wayland"},
};

class ChooseWindowSystemTest : public testing::TestWithParam<Case> {};

TEST_P(ChooseWindowSystemTest, Chooses) {
  const Case &c = GetParam();
  std::vector<const char *> argv{"Calculator"};
  argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
  const auto variable = [&c](const char *name) -> const char * {
    const auto found = c.environment.find(name);
    return found == c.environment.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(ChooseWindowSystem(variable, static_cast<int>(argv.size()), argv.data()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, ChooseWindowSystemTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

} // namespace
