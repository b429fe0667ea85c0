/*
 * Checks that lengths, cuts and truncation of UTF-8 strings are measured in UTF-16 code units, and
 * that malformed bytes become U+FFFD. Cuts run from a table through one parameterised test, the
 * other cases inline. Non-ASCII literals matter here, since byte, unit and character counts differ
 * for them.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf16.h"
#include "platform/text/Utf8.h"
#include "support/CaseName.h"

namespace platform::text {
namespace {

TEST(Utf16Test, counts_code_units_not_bytes) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  EXPECT_EQ(Utf16Length("Сarrot"), 6u) << "a Cyrillic letter is one unit in two bytes";
  EXPECT_EQ(Utf16Length("€"), 1u);
  EXPECT_EQ(Utf16Length("a😀b"), 4u) << "outside the basic plane a character takes two units";
  // The literal is split because a hex escape takes in following hex digits, so "\xFFb" would be
  // read as one escape.
  EXPECT_EQ(Utf16Length("a\xFF"
                        "b"),
            3u)
      << "a malformed byte counts as one replacement";
}

struct CutCase {
  const char* text;
  std::size_t start;
  std::size_t length;
  const char* expected;
};

// Offsets are in units: "a😀b" is a, two surrogates, b. Length 2 from 0 ends inside the pair and
// gives "a"; length 2 from 2 starts inside it and gives "b".
const CutCase kCuts[] = {
    {"hello", 1, 3, "ell"},  {"hello", 3, 100, "lo"}, {"hello", 9, 2, ""},
    {"Привет", 0, 3, "При"}, {"a😀b", 0, 2, "a"},      {"a😀b", 1, 2, "😀"},
    {"a😀b", 2, 2, "b"},      {"a😀b", 0, 3, "a😀"},     {"a\xC3", 0, 5, "a\xEF\xBF\xBD"},
};

class Utf16CutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(Utf16CutTest, substrings_never_split_a_character) {
  const auto& c = GetParam();
  EXPECT_EQ(Utf16Substring(c.text, c.start, c.length), c.expected)
      << '"' << c.text << "\" from " << c.start << " for " << c.length;
}

INSTANTIATE_TEST_SUITE_P(Cuts, Utf16CutTest, ::testing::ValuesIn(kCuts),
                         ::vorlane::testing::CaseNames([](const CutCase& c) {
                           return "from " + std::to_string(c.start) + " length " + std::to_string(c.length);
                         }));

TEST(Utf16Test, truncation_keeps_whole_characters_that_fit) {
  EXPECT_EQ(Utf16Truncate("abcdef", 4), "abcd");
  // Three units would end between the surrogates, so the result is shorter than the limit.
  EXPECT_EQ(Utf16Truncate("ab😀", 3), "ab");
  EXPECT_EQ(Utf16Truncate("ab😀", 4), "ab😀");
  EXPECT_EQ(Utf16Substring("Привет", 2), "ивет");
}

TEST(Utf8Test, malformed_bytes_are_replaced_and_valid_text_is_untouched) {
  EXPECT_TRUE(IsValidUtf8("Сarrot 😀"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a lone surrogate
  EXPECT_EQ(ReplaceInvalidUtf8("ok"), "ok");
  EXPECT_EQ(ReplaceInvalidUtf8("a\x80z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace platform::text
