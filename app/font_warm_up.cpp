#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

// FcInit makes the configuration current for the whole process; a second
// call, Qt's, finds it there.
FontWarmUp::FontWarmUp() : helper_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Join(); }

void FontWarmUp::Join() {
  if (helper_.joinable())
    helper_.join();
}
