/*
 * Checks the conversion of stored JSON numbers to C++ types, which gives a value only if the
 * target can take it. One row holds a number as text and the expected result for four targets,
 * where an empty optional stands for a refusal. The member lookup follows the same rule and turns
 * a refusal into the caller's fallback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/resources/JsonMember.h"

namespace {

// What each target makes of one stored number: nothing when it cannot hold it exactly.
struct NumberCase {
  const char* name;
  const char* json;
  std::optional<std::int32_t> asInt;
  std::optional<std::uint32_t> asUnsigned;
  std::optional<std::int64_t> asLong;
  std::optional<float> asFloat;
};

class JsonNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberTest, converts_only_what_the_target_holds) {
  const auto& c = GetParam();
  const engine::Json j = engine::Json::parse(c.json);
  EXPECT_EQ(engine::JsonNumber<std::int32_t>(j), c.asInt);
  EXPECT_EQ(engine::JsonNumber<std::uint32_t>(j), c.asUnsigned);
  EXPECT_EQ(engine::JsonNumber<std::int64_t>(j), c.asLong);
  EXPECT_EQ(engine::JsonNumber<float>(j), c.asFloat);
}

// Several rows sit at the edges: 2147483648 is one past the signed 32-bit range but fits the
// unsigned one, 4294967296 is one past that, and 1e300 is past float as well. 3.0 has no fraction,
// so whole-number targets take it, while "7" is text and is not turned into a number.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberTest,
    ::testing::Values(
        NumberCase{"whole", "42", 42, 42u, 42, 42.0f},
        NumberCase{"negative", "-1", -1, std::nullopt, -1, -1.0f},
        NumberCase{"fraction", "-1.5", std::nullopt, std::nullopt, std::nullopt, -1.5f},
        NumberCase{"whole_written_as_float", "3.0", 3, 3u, 3, 3.0f},
        NumberCase{"past_int32", "2147483648", std::nullopt, 2147483648u, 2147483648ll, 2147483648.0f},
        NumberCase{"past_uint32_as_float", "4294967296.0", std::nullopt, std::nullopt, 4294967296ll,
                   4294967296.0f},
        NumberCase{"huge_float", "6e35", std::nullopt, std::nullopt, std::nullopt, 6e35f},
        // 2^63 as a double: one past the largest 64-bit integer.
        NumberCase{"two_to_the_63", "9223372036854775808.0", std::nullopt, std::nullopt, std::nullopt,
                   9223372036854775808.0f},
        NumberCase{"past_float", "1e300", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        NumberCase{"text", "\"7\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonMemberTest, a_member_the_target_cannot_hold_gives_the_fallback) {
  const engine::Json j = engine::Json::parse(R"({"width": 12.5, "height": 6e35, "depth": 3})");
  // The fallback is an int, so int is the target: 12.5 has a fraction and 6e35 is out of range. A
  // missing member gives the same 7, so the caller cannot tell these cases apart.
  EXPECT_EQ(engine::JsonMember(j, "width", 7), 7);
  EXPECT_EQ(engine::JsonMember(j, "height", 7), 7);
  EXPECT_EQ(engine::JsonMember(j, "depth", 7), 3);
  EXPECT_EQ(engine::JsonMember(j, "missing", 7), 7);
}

}  // namespace
