/*
 * Starts the headless UI, then creates a skin manager owned by Application and activates the
 * default internal skin; TearDown destroys the manager before stopping the UI.
 */
#include "skin/skinnedui_fixture.h"

#include "framework/ui/application.h"
#include "skin/internalskins.h"
#include "support/headless_ui.h"

namespace skintest {

using namespace tv;

void SkinnedUITest::SetUp() {
    clock = tvtest::StartHeadlessUI();
    sm = std::make_unique<TsSkinManager>(Application);
    sm->SetActive(false);
    LoadInternalSkins(sm->InternalSkins());
    sm->SetSkinDirectory("/no/skins");
    sm->SetSkinName(DefaultInternalSkin);
    sm->SetActive(true);
}

void SkinnedUITest::TearDown() {
    sm.reset();
    tvtest::StopHeadlessUI();
}

} // namespace skintest
