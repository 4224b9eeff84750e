#pragma once
// The font configuration fontconfig matches with: the system's fonts.conf and
// what it includes, read once a process before the first font is asked for.
#include <fontconfig/fontconfig.h>

namespace tv::win {

// Makes the configuration fontconfig's current one, once; every first use of
// fontconfig or Pango in the platform calls it first.
void UseFontConfiguration();

// A new configuration with the system's rules and fonts, or null when it
// cannot be read that way (then fontconfig's own start-up, with its
// fallbacks, is the one to use). fontconfig's own start-up reads the same and
// then parses every file of its templates folder as well, only to list them
// for configuration tools; that second reading is as long as the first.
FcConfig* LoadFontConfiguration();

} // namespace tv::win
