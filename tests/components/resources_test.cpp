// Named resources: lookup by path, by path ignoring case, by bare name.
#include <cstring>
#include <gtest/gtest.h>

#include "core/resources.h"

using namespace tv;

namespace {

// A registered resource can be found by its full path, by that path in any case, by its file name
// alone, or by its name without extension in any case.
TEST(Resources, FoundByPathByCaseAndByBareName) {
    static const char form[] = "object F: TF\nend\n";
    // Binary data containing a zero byte is registered with sizeof, because strlen would stop at
    // the zero.
    static const char cursor[] = {'\0', '\x02', '\xFF'};
    RegisterResource("forms/TPreviewFormEh.dfm", form, std::strlen(form));
    RegisterResource("cursors/MAGNIFIEREH.cur", cursor, sizeof cursor);

    auto exact = FindResource("forms/TPreviewFormEh.dfm");
    ASSERT_TRUE(exact);
    EXPECT_EQ(*exact, form);
    EXPECT_TRUE(FindResource("FORMS/tpreviewformeh.DFM"));
    EXPECT_TRUE(FindResource("TPREVIEWFORMEH"));
    EXPECT_TRUE(FindResource("TPreviewFormEh.dfm"));
    auto bytes = FindResource("MagnifierEh");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u); // binary data keeps its zero bytes
    EXPECT_EQ((*bytes)[2], '\xFF');
    // A bare name with a different extension does not match, and an empty name finds nothing.
    EXPECT_FALSE(FindResource("MAGNIFIEREH.bmp"));
    EXPECT_FALSE(FindResource("HANDEH"));
    EXPECT_FALSE(FindResource(""));
}

} // namespace
