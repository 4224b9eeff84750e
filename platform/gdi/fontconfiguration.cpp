#include "platform/gdi/fontconfiguration.h"

namespace tv::win {

FcConfig* LoadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    // A null name reads the default file (fonts.conf, or FONTCONFIG_FILE), as
    // fontconfig's own start-up does.
    bool ok = FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config);
    if (ok) {
        // A configuration without cache folders is one fontconfig's start-up
        // mends (and warns about): that case is left to it.
        FcStrList* caches = FcConfigGetCacheDirs(config);
        ok = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
    }
    if (!ok) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void UseFontConfiguration() {
    static const bool done = [] {
        // The configuration stays for the life of the process, as fontconfig's own would.
        FcConfig* config = LoadFontConfiguration();
        if (config && !FcConfigSetCurrent(config)) {
            FcConfigDestroy(config);
            config = nullptr;
        }
        if (!config) FcInit();
        return true;
    }();
    (void)done;
}

} // namespace tv::win
