// Reading documents from their text: nesting past the cap is refused before parsing, brackets
// inside strings do not count, and a text that does not parse says where.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/DocumentText.h"
#include "support/BundleSplice.h"
#include "support/CaseName.h"

namespace {

// Arrays(3) gives [[[]]], valid JSON with exactly that many levels.
std::string Arrays(int levels) {
  return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

struct NestingCase {
  const char* what;
  std::string text;
  int limit;
  // Whether the text goes past the limit; reaching it exactly is still allowed.
  bool deeper;
};

class DocumentTextNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(DocumentTextNestingTest, counts_arrays_and_objects_but_not_brackets_in_strings) {
  EXPECT_EQ(engine::NestsDeeperThan(GetParam().text, GetParam().limit), GetParam().deeper);
}

// In objects_and_arrays_alike the openers count from 1 to 5, one past the limit of 4. An escaped
// quote leaves the string open, so the four brackets after it are text and the depth stays 1. An
// escaped backslash does not, so the string closes and the arrays behind it reach 3, past 2. The
// never_closed row shows that openers alone are enough.
INSTANTIATE_TEST_SUITE_P(
    Texts, DocumentTextNestingTest,
    ::testing::Values(NestingCase{"flat", R"({"a": 1, "b": [1, 2]})", 2, false},
                      NestingCase{"exactly_at_the_limit", Arrays(512), 512, false},
                      NestingCase{"one_past_the_limit", Arrays(513), 512, true},
                      NestingCase{"objects_and_arrays_alike", R"({"a": [{"b": [{}]}]})", 4, true},
                      NestingCase{"brackets_inside_a_string", R"(["[[[[{{{{"])", 1, false},
                      NestingCase{"an_escaped_quote_keeps_the_string_open", R"(["\"[[[[", 1])", 1, false},
                      NestingCase{"an_escaped_backslash_ends_before_the_quote", R"(["\\", [[1]]])", 2, true},
                      NestingCase{"never_closed", std::string(600, '{'), 512, true},
                      NestingCase{"more_closed_than_opened", "]]]]" + Arrays(3), 3, false}),
    vorlane::testing::CaseNames([](const NestingCase& c) { return c.what; }));

TEST(DocumentTextTest, a_scene_20000_levels_deep_is_refused_unparsed_with_the_reason) {
  std::string why;
  EXPECT_FALSE(engine::ParseDocument(vorlane::testing::NestedScene(20000), why));
  EXPECT_EQ(why, "nests deeper than 512 levels of arrays and objects");
}

TEST(DocumentTextTest, a_scene_under_the_cap_parses_and_a_broken_one_says_where) {
  std::string why;
  // A child costs two levels, its array and its object, so 250 of them stay under 512.
  auto document = engine::ParseDocument(vorlane::testing::NestedScene(250), why);
  ASSERT_TRUE(document) << why;
  EXPECT_TRUE((*document)["objects"][0]["children"][0].contains("children"));
  EXPECT_FALSE(engine::ParseDocument(R"({"objects": [)", why));
  // The broken text is 13 characters long, so the error is at its end, column 14. Only the start
  // of the message is compared, as the rest is the parser's own wording.
  EXPECT_EQ(why.rfind("is not valid JSON: parse error at line 1, column 14", 0), 0u) << why;
}

}  // namespace
