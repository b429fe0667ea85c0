/*
 * Checks how numbers, booleans and dates are written as fixed texts and read back. Parsing gives
 * an optional that is empty for text it refuses, so a bad text stays distinct from a zero or
 * false. Tables of cases drive the float and date tests, each row holding a text beside the value
 * it stands for or, in the parser tables, nullopt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/culture/BoolText.h"
#include "platform/culture/DateTimeText.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "support/CaseName.h"

namespace platform::culture {
namespace {

// general keeps at most seven significant digits; roundTrip uses as many as it takes to get the
// same float back, so 1/3 is 0.3333333 in one and 0.33333334 in the other.
struct FloatCase {
  float value;
  const char* general;
  const char* roundTrip;
};

// The rows sit on both sides of the switch to an exponent: the general form keeps 1234567 but
// writes 12345678 as 1.234568E+07, and 0.0001 stays plain where 0.00001 becomes 1E-05.
const FloatCase kFloats[] = {
    {37.5f, "37.5", "37.5"},
    {0.1f, "0.1", "0.1"},
    {-2.5f, "-2.5", "-2.5"},
    {100.0f, "100", "100"},
    {1234567.0f, "1234567", "1234567"},
    {12345678.0f, "1.234568E+07", "12345678"},
    {1e7f, "1E+07", "10000000"},
    {0.0001f, "0.0001", "0.0001"},
    {0.00001f, "1E-05", "1E-05"},
    {3.14159274f, "3.141593", "3.1415927"},
    {1.0f / 3.0f, "0.3333333", "0.33333334"},
    {1e-7f, "1E-07", "1E-07"},
    {0.0f, "0", "0"},
    {std::numeric_limits<float>::infinity(), "Infinity", "INF"},
    {-std::numeric_limits<float>::infinity(), "-Infinity", "-INF"},
};

class FloatTextRoundTripTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextRoundTripTest, formats_in_both_forms_and_reads_them_back) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatFloat(c.value), c.general);
  EXPECT_EQ(FormatFloatRoundTrip(c.value), c.roundTrip);
  const auto back = ParseFloat(c.roundTrip);
  ASSERT_TRUE(back) << c.roundTrip;
  EXPECT_EQ(*back, c.value) << "the round-trip form gives the same float";
  // This form need only be readable, not equal: 1.234568E+07 reads as 12345680 and not as
  // 12345678.
  EXPECT_TRUE(ParseFloat(c.general)) << c.general;
}

INSTANTIATE_TEST_SUITE_P(Values, FloatTextRoundTripTest, ::testing::ValuesIn(kFloats),
                         ::vorlane::testing::CaseNames([](const FloatCase& c) { return c.roundTrip; }));

TEST(FloatTextTest, nan_is_written_and_read_by_name) {
  EXPECT_EQ(FormatFloat(std::nanf("")), "NaN");
  EXPECT_EQ(FormatFloatRoundTrip(std::nanf("")), "NaN");
  // NaN is unequal to itself, so it cannot be a row of kFloats, whose test compares with
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
}

struct ParseCase {
  const char* text;
  std::optional<float> expected;
};

// A single comma counts as the decimal mark, so 37,5 is 37.5, but a comma is refused as a
// thousands separator. Blanks are allowed around the number and not within it, and 1e39, above the
// largest float of about 3.4e38, gives nothing instead of infinity.
const ParseCase kParses[] = {
    {"37,5", 37.5f},
    {" 1E+07 ", 1e7f},
    {"+3", 3.0f},
    {"-0.5", -0.5f},
    {"1e-3", 0.001f},
    {".5", 0.5f},
    {"2.", 2.0f},
    {"1,000.5", std::nullopt},
    {"1,5,2", std::nullopt},
    {"1.5.2", std::nullopt},
    {"abc", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"1e39", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"0x10", std::nullopt},
    {"1 2", std::nullopt},
};

class FloatParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FloatParseTest, reads_what_older_data_may_hold_and_refuses_the_rest) {
  EXPECT_EQ(ParseFloat(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, FloatParseTest, ::testing::ValuesIn(kParses),
                         ::vorlane::testing::CaseNames([](const ParseCase& c) { return c.text; }));

TEST(BoolTextTest, writes_capitalised_words_and_reads_any_case) {
  EXPECT_EQ(FormatBool(true), "True");
  EXPECT_EQ(FormatBool(false), "False");
  for (const char* text : {"True", "true", "TRUE", " tRuE "}) EXPECT_EQ(ParseBool(text), true) << text;
  for (const char* text : {"False", "false", "FALSE"}) EXPECT_EQ(ParseBool(text), false) << text;
  for (const char* text : {"1", "yes", "", "Tru", "truely"}) EXPECT_EQ(ParseBool(text), std::nullopt) << text;
}

TEST(IntegerTextTest, reads_decimal_numbers_within_range) {
  EXPECT_EQ(FormatInt(-42), "-42");
  EXPECT_EQ(ParseInt32(" 17 "), 17);
  EXPECT_EQ(ParseInt32("+17"), 17);
  EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ParseInt32("2147483648"), std::nullopt);
  EXPECT_EQ(ParseInt32("1.5"), std::nullopt);
  EXPECT_EQ(ParseInt32(""), std::nullopt);
  EXPECT_EQ(ParseInt64("-8592549220854775808"), -8'592'549'220'854'775'807LL - 1);
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(IntegerTextTest, pads_with_zeros_to_the_least_digits_after_the_sign) {
  EXPECT_EQ(FormatInt(7, 2), "07");
  EXPECT_EQ(FormatInt(0, 2), "00");
  EXPECT_EQ(FormatInt(123, 2), "123");
  // The sign is not counted in the two digits, so the text is three characters long.
  EXPECT_EQ(FormatInt(-7, 2), "-07");
}

TEST(DateTimeTextTest, writes_the_fixed_pattern) {
  const auto value = *DateTime::FromCivil({2024, 3, 5, 7, 8, 9}, DateTimeKind::Local);
  EXPECT_EQ(FormatDateTime(value), "03/05/2024 07:08:09");
  // The pattern is month first and has no place for the kind. This Local value and the Unspecified
  // ones in DateTimeParseTest both have to equal a parsed result, so equality must leave the kind
  // out.
  EXPECT_EQ(ParseDateTime(FormatDateTime(value)), value);
}

TEST(DateTimeTextTest, writes_the_long_time_and_date_with_the_weekday) {
  EXPECT_EQ(FormatLongTime(*DateTime::FromCivil({2024, 3, 5, 7, 8, 9}, DateTimeKind::Local)), "07:08:09");
  EXPECT_EQ(FormatLongDate(*DateTime::FromCivil({2024, 3, 5, 7, 8, 9}, DateTimeKind::Local)),
            "Tuesday, 05 March 2024");
  EXPECT_EQ(FormatLongDate(*DateTime::FromCivil({1, 1, 1}, DateTimeKind::Utc)), "Monday, 01 January 0001");
  EXPECT_EQ(FormatLongDate(*DateTime::FromCivil({2000, 12, 31, 23, 59, 59}, DateTimeKind::Utc)),
            "Sunday, 31 December 2000");
}

struct DateCase {
  const char* text;
  std::optional<CivilTime> expected;
};

// 12 AM is hour 0 and 11 PM is hour 23, while 13 with PM is refused. Missing seconds or a missing
// time count as zero, and 2/30 is refused rather than carried into March.
const DateCase kDates[] = {
    {"1/1/2000", CivilTime{2000, 1, 1}},
    {"12/31/2023 23:59:59", CivilTime{2023, 12, 31, 23, 59, 59}},
    {"12/31/2023 11:59:59 PM", CivilTime{2023, 12, 31, 23, 59, 59}},
    {"12/31/2023 12:00:00 AM", CivilTime{2023, 12, 31, 0, 0, 0}},
    {"6/15/2024 9:30", CivilTime{2024, 6, 15, 9, 30, 0}},
    {"2/30/2020", std::nullopt},
    {"13/1/2000", std::nullopt},
    {"2020-01-01", std::nullopt},
    {"1/1/2000 13:00 PM", std::nullopt},
    {"1/1/2000 x", std::nullopt},
    {"", std::nullopt},
};

class DateTimeParseTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTimeParseTest, reads_month_day_year_texts) {
  const auto& c = GetParam();
  const auto parsed = ParseDateTime(c.text);
  // Stops at a mismatch, so that c.expected below is dereferenced only when it holds a value.
  ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
  if (parsed) {
    EXPECT_EQ(*parsed, *DateTime::FromCivil(*c.expected, DateTimeKind::Unspecified)) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, DateTimeParseTest, ::testing::ValuesIn(kDates),
                         ::vorlane::testing::CaseNames([](const DateCase& c) { return c.text; }));

}  // namespace
}  // namespace platform::culture
