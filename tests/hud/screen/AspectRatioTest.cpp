// Reducing a screen's size to a small ratio, and the screen classes read from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/screen/AspectRatio.h"
#include "support/CaseName.h"

namespace {

// Feeds screen sizes to AspectRatio::GetAspectRatio and compares both parts of the ratio it
// returns. Each row holds a label, the size and the expected ratio, whose x belongs to the height
// and y to the width.
struct RatioCase {
  std::string what;
  // Height comes before width, in the order of the function's arguments; swapping them would turn
  // 9:16 into 16:9.
  int32_t height, width;
  glm::vec2 ratio;
};

class AspectRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AspectRatioTest, a_size_reduces_to_the_first_whole_ratio) {
  const RatioCase& c = GetParam();
  const glm::vec2 r = AspectRatio::GetAspectRatio(c.height, c.width);
  EXPECT_FLOAT_EQ(r.x, c.ratio.x);
  EXPECT_FLOAT_EQ(r.y, c.ratio.y);
}

// 1080 by 2340 divides by 180 into 6:13, and 1080 by 2000 by 40 into 27:50. In the last two rows a
// zero or negative side gives 9:16, whatever the other side is.
INSTANTIATE_TEST_SUITE_P(Cases, AspectRatioTest,
                         ::testing::ValuesIn(std::vector<RatioCase>{
                             {"full_hd", 1080, 1920, {9, 16}},
                             {"two_to_one", 1080, 2160, {1, 2}},
                             {"four_to_three", 768, 1024, {3, 4}},
                             {"a_tall_phone", 1080, 2340, {6, 13}},
                             {"eighteen_to_thirty_seven", 1080, 2220, {18, 37}},
                             {"nine_to_nineteen", 1080, 2280, {9, 19}},
                             {"two_thousand_wide", 1080, 2000, {27, 50}},
                             {"five_to_eight", 800, 1280, {5, 8}},
                             {"no_size_at_all_is_taken_as_full_hd", 0, 0, {9, 16}},
                             {"a_negative_size_too", -5, 1920, {9, 16}},
                         }),
                         vorlane::testing::CaseNames([](const RatioCase& c) { return c.what; }));

}  // namespace
