/*
 * Checks the width and decimals parsePicture returns for number pictures, and that it returns
 * nothing for other texts.
 */
#include "engine/screens/picture.hpp"

#include <gtest/gtest.h>

namespace koba::screens {
namespace {

TEST(Picture, WidthCountsThePointAndDecimalsFollowIt) {
  struct Case {
    const char* text;
    int width;
    int decimals;
  };
  const Case cases[] = {
      {"#####.####", 10, 4},
      {"##", 2, 0},
      {".##", 3, 2},
      {"#########.###", 13, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto picture = parsePicture(c.text);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->decimals, c.decimals);
  }
}

// A point needs a mark after it but none before: "##." is refused although ".##" is a picture 3
// wide.
TEST(Picture, RefusesAnythingButMarksAndOnePoint) {
  for (const char* text : {"", ".", "##.", "#.#.#", "##,###", "9999", "# #"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parsePicture(text));
  }
}

}  // namespace
}  // namespace koba::screens
