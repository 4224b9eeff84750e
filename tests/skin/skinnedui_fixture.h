#pragma once
// The headless desktop with an active skin manager on the default internal
// skin, as the tests of skinned windows, menus and bars start from.
#include <gtest/gtest.h>
#include <memory>

#include "platform/window/timer.h"
#include "skin/skinmanager.h"

namespace skintest {

class SkinnedUITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<tv::win::FakeClock> clock;
    std::unique_ptr<tv::TsSkinManager> sm;
};

} // namespace skintest
