#pragma once
// Names for parameterised cases, so test lines read as words instead of byte dumps:
//
//   INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefusesTest, ::testing::ValuesIn(kLines),
//                            vorlane::testing::CaseNames([](const BadLine& c) { return c.text; }));
//
// gives "Lines/ScriptRefusesTest.a_line_that_is_no_command_names_its_line/0_jump_3".
#include <string>
#include <string_view>

namespace vorlane::testing {

// The ASCII letters and digits of `text`; every other run of characters becomes one '_'.
std::string CaseName(std::string_view text);

// A name generator: the case's index (so names stay unique) and the text `describe` makes of
// its parameter.
template <class Describe>
auto CaseNames(Describe describe) {
  return [describe](const auto& info) {
    const std::string text = CaseName(std::string(describe(info.param)));
    return std::to_string(info.index) + (text.empty() ? "" : "_" + text);
  };
}

}  // namespace vorlane::testing
