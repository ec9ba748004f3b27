#pragma once
// Reading the font configuration is the largest single cost before the
// first window: fontconfig parses its configuration files and loads its list
// of installed fonts. A helper thread does that while the main thread makes
// the application object and connects to the display. The helper calls
// fontconfig alone (thread-safe, and Qt asks it for the same configuration
// later), touches no program data, and is joined before the first window is
// made, so every handler runs on the main thread alone. Where Qt draws
// without fontconfig (Windows, macOS) there is no helper.

#include <thread>

class FontWarmUp {
public:
  // Starts the helper.
  FontWarmUp();
  // Joins the helper if Join was not called.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp &) = delete;
  FontWarmUp &operator=(const FontWarmUp &) = delete;

  // Waits until the font configuration is loaded; afterwards no helper runs.
  void Join();
  // Whether the helper has ended and been joined.
  bool Joined() const { return !helper_.joinable(); }

private:
  std::thread helper_;
};
