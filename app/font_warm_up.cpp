#include "app/font_warm_up.h"

#if RC_FONTCONFIG
#include <fontconfig/fontconfig.h>

// FcInit makes the configuration current for the whole process; a second
// call, Qt's, finds it there.
FontWarmUp::FontWarmUp() : helper_([] { FcInit(); }) {}
#else
// Qt draws without fontconfig here: nothing to load beforehand.
FontWarmUp::FontWarmUp() = default;
#endif

FontWarmUp::~FontWarmUp() { Join(); }

void FontWarmUp::Join() {
  if (helper_.joinable())
    helper_.join();
}
