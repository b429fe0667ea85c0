/*
 * Fixes how typed values are packed into preferences and what a read answers when the stored text
 * is wrong. Vectors, colours, quaternions and arrays each become one text, written through the
 * gateway that tracks string keys; a bool becomes one int and a long becomes two. One table runs a
 * write and compares the stored text, the other plants a text and expects an empty array and a log
 * line. Changing an expected text means changing the format, and with it how values already stored
 * are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/PlatformTestServices.h"

namespace {

using Vector3 = PlayerPrefsX::Vector3;

class PlayerPrefsXTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services;
  platform::MemoryPreferenceStore& store = services.Store();
};

// Each write and the exact text it must leave in the store.
struct Encoding {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  // Has to write under the key k, where the test looks. It runs inside the test body, when the
  // fixture's services exist.
  std::function<bool()> write;
  std::string stored;
};

class PlayerPrefsXEncodingTest : public PlayerPrefsXTest, public ::testing::WithParamInterface<Encoding> {};

TEST_P(PlayerPrefsXEncodingTest, stores_the_exact_text) {
  ASSERT_TRUE(GetParam().write());
  EXPECT_EQ(store.GetString("k"), GetParam().stored);
  // Exactly one entry: a value made of several numbers still takes a single string key.
  EXPECT_EQ(GP_PlayerPrefs::ListOfKeyString(), std::vector<std::string>{"k"})
      << "every typed value is tracked";
}

const std::vector<Encoding> kEncodings = {
    {"Vector3",
     [] {
       // Three floats of four bytes and one byte more make 13 bytes, which is 20 Base64
       // characters. For an empty float array that one byte is all there is.
       return PlayerPrefsX::SetVector3("k", {1, 2, 3});
     },
     "AAAAgD8AAABAAABAQA=="},
    {"Vector2",
     [] {
       return PlayerPrefsX::SetVector2("k", {1, 2});
     },
     "AAAAgD8AAABA"},
    {"QuaternionXYZW", [] { return PlayerPrefsX::SetQuaternion("k", engine::math::Identity()); },
     "AAAAAAAAAAAAAAAAAAAAgD8="},
    {"ColorRGBA",
     [] {
       return PlayerPrefsX::SetColor("k", {1, 0.5f, 0, 1});
     },
     "AAAAgD8AAAA/AAAAAAAAgD8="},
    {"FloatArray",
     [] {
       return PlayerPrefsX::SetFloatArray("k", {1.5f, -0.25f});
     },
     "AAAAwD8AAIC+"},
    {"EmptyFloatArray", [] { return PlayerPrefsX::SetFloatArray("k", {}); }, "AA=="},
    {"IntArrayTwosComplement",
     [] {
       return PlayerPrefsX::SetIntArray("k", {1, -2});
     },
     "AQEAAAD+////"},
    {"Vector3Array",
     [] {
       // Six floats and still one extra byte, 25 in all: the extra byte belongs to the array, not
       // to each vector.
       return PlayerPrefsX::SetVector3Array("k", {{1, 2, 3}, {4, 5, 6}});
     },
     "BQAAgD8AAABAAABAQAAAgEAAAKBAAADAQA=="},
    {"NineBoolsLowBitFirst",
     [] {
       // The first value goes into the lowest bit, so the first eight give 1 + 4 + 128 = 133, and
       // the ninth starts a second byte with the value 1.
       return PlayerPrefsX::SetBoolArray("k", {true, false, true, false, false, false, false, true, true});
     },
     "AgkAAACFAQ=="},
    {"StringsWithEmptyAndCyrillic",
     [] {
       // The lengths stand before the bar and the strings follow it with no separator, so an empty
       // string shows only as a length.
       return PlayerPrefsX::SetStringArray("k", {"", "Сar", "ab"});
     },
     "AwADAg==|Сarab"},
};

INSTANTIATE_TEST_SUITE_P(PlayerPrefsX, PlayerPrefsXEncodingTest, ::testing::ValuesIn(kEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsXTest, nine_bools_take_seven_bytes_and_read_back) {
  const std::vector<bool> bools{true, false, true, false, false, false, false, true, true};
  ASSERT_TRUE(PlayerPrefsX::SetBoolArray("k", bools));
  // Nine bits need two bytes, which leaves five for the type and the count.
  EXPECT_EQ(platform::codec::Base64Decode(store.GetString("k"))->size(), 7u);
  EXPECT_EQ(PlayerPrefsX::GetBoolArray("k"), bools);
}

TEST_F(PlayerPrefsXTest, every_array_form_reads_back_what_was_written) {
  ASSERT_TRUE(PlayerPrefsX::SetIntArray("i", {0, -1, 2147483647}));
  EXPECT_EQ(PlayerPrefsX::GetIntArray("i"), (std::vector<std::int32_t>{0, -1, 2147483647}));
  ASSERT_TRUE(PlayerPrefsX::SetVector3Array("v", {{1, 2, 3}, {-4, 5.5f, 6}}));
  EXPECT_EQ(PlayerPrefsX::GetVector3Array("v"), (std::vector<Vector3>{{1, 2, 3}, {-4, 5.5f, 6}}));
  // 255 is the longest string accepted. The Cyrillic letter and the emoji take several UTF-8 bytes
  // each, so they come back whole only if writing and reading measure length in the same unit.
  const std::vector<std::string> strings{"", "Сar", std::string(255, 'x'), "😀"};
  ASSERT_TRUE(PlayerPrefsX::SetStringArray("s", strings));
  EXPECT_EQ(PlayerPrefsX::GetStringArray("s"), strings);
  const auto q = engine::math::QuaternionXYZW(0.1f, 0.2f, 0.3f, 0.9f);
  ASSERT_TRUE(PlayerPrefsX::SetQuaternion("q", q));
  // Exact comparison works because the floats are stored as their bytes and not as rounded decimal
  // text.
  EXPECT_EQ(PlayerPrefsX::GetQuaternion("q"), q);
}

TEST_F(PlayerPrefsXTest, a_string_of_256_units_is_refused_and_nothing_is_stored) {
  // The good string in front is not stored either: one string that is too long refuses the whole
  // array.
  EXPECT_FALSE(PlayerPrefsX::SetStringArray("s", {"ok", std::string(256, 'x')}));
  EXPECT_FALSE(store.HasKey("s"));
  EXPECT_TRUE(services.LogLines().Contains("Strings cannot be longer than 255 characters when setting s"));
}

TEST_F(PlayerPrefsXTest, bools_read_true_only_for_a_stored_one) {
  EXPECT_FALSE(PlayerPrefsX::GetBool("b"));
  EXPECT_TRUE(PlayerPrefsX::GetBool("b", true));
  // The key exists, so the default of true is not used, and a number other than 1 reads as false.
  store.SetInt("b", 2);
  EXPECT_FALSE(PlayerPrefsX::GetBool("b", true));
  ASSERT_TRUE(PlayerPrefsX::SetBool("b", true));
  EXPECT_EQ(store.GetInt("b"), 1);
  // GP_PlayerPrefs::SetString raises an error when the store refuses a write; SetBool reports it
  // through its result, so a caller has to look at that.
  store.RefuseWrites(true);
  EXPECT_FALSE(PlayerPrefsX::SetBool("b", false)) << "a refused write answers false";
}

TEST_F(PlayerPrefsXTest, longs_are_stored_as_low_and_high_halves) {
  PlayerPrefsX::SetLong("n", -1);
  EXPECT_EQ(store.GetInt("n_lowBits"), -1);
  EXPECT_EQ(store.GetInt("n_highBits"), -1);
  EXPECT_EQ(PlayerPrefsX::GetLong("n"), -1);

  // Bit 32 is the lowest bit of the high half, so the halves are 0 and 1, and both replace the -1
  // left by the write above.
  PlayerPrefsX::SetLong("n", std::int64_t{1} << 32);
  EXPECT_EQ(store.GetInt("n_lowBits"), 0);
  EXPECT_EQ(store.GetInt("n_highBits"), 1);
  EXPECT_EQ(PlayerPrefsX::GetLong("n"), std::int64_t{1} << 32);

  // The low half is 0x80000000, which is negative as an int. Joined with its sign extended, it
  // would set all the upper bits and give a negative long.
  PlayerPrefsX::SetLong("m", 0x7FFFFFFF80000000);
  EXPECT_EQ(PlayerPrefsX::GetLong("m"), 0x7FFFFFFF80000000) << "the low half reads as unsigned";
  EXPECT_EQ(PlayerPrefsX::GetLong("missing", -5), -5);
}

TEST_F(PlayerPrefsXTest, single_vectors_fall_back_when_the_array_is_too_short) {
  ASSERT_TRUE(PlayerPrefsX::SetVector3("v", {1, 2, 3}));
  EXPECT_EQ(PlayerPrefsX::GetVector3("v"), Vector3(1, 2, 3));
  // Two floats cannot fill three or four components, so the reads below answer the whole default,
  // zero or identity, and not a partly filled value.
  ASSERT_TRUE(PlayerPrefsX::SetFloatArray("two", {1, 2}));
  EXPECT_EQ(PlayerPrefsX::GetVector3("two"), Vector3(0, 0, 0));
  EXPECT_EQ(PlayerPrefsX::GetQuaternion("two"), engine::math::Identity());
  EXPECT_EQ(PlayerPrefsX::GetVector3("missing", {7, 8, 9}), Vector3(7, 8, 9));
}

// Each stored text that does not hold the asked-for array, and the line it must log.
struct Corruption {
  const char* name;
  std::string stored;
  // Reads k as one array type and answers whether the result was empty; the stored text may well
  // be valid for another type.
  std::function<bool()> readsEmpty;
  std::string logLine;
};

class PlayerPrefsXCorruptionTest : public PlayerPrefsXTest,
                                   public ::testing::WithParamInterface<Corruption> {};

TEST_P(PlayerPrefsXCorruptionTest, reads_empty_logs_and_keeps_the_stored_text) {
  store.SetString("k", GetParam().stored);
  EXPECT_TRUE(GetParam().readsEmpty());
  EXPECT_TRUE(services.LogLines().Contains(GetParam().logLine)) << "expected log: " << GetParam().logLine;
  EXPECT_EQ(store.GetString("k"), GetParam().stored);
}

// The expected lines show the order of the checks. Two floats read as Vector3 are called corrupt,
// not wrongly typed, so the length is tested before the type; read as ints, they fit in length and
// fail on the type. The strings that run past the end reuse the lengths written for "", "Сar" and
// "ab", which need five characters where three follow the bar. The int text with a bar added gets
// past the search for the bar and fails on its type.
const std::vector<Corruption> kCorruptions = {
    {"EmptyTextAsFloats", "", [] { return PlayerPrefsX::GetFloatArray("k").empty(); },
     "Corrupt preference file for k"},
    {"FloatsAsInts", "AAAAwD8AAIC+", [] { return PlayerPrefsX::GetIntArray("k").empty(); },
     "k is not a Int32 array"},
    {"LengthNotWholeElements", "AAAAgD8AAABA", [] { return PlayerPrefsX::GetVector3Array("k").empty(); },
     "Corrupt preference file for k"},
    {"NotBase64", "@@@@", [] { return PlayerPrefsX::GetFloatArray("k").empty(); },
     "Corrupt preference file for k"},
    {"ShortBoolArray", "AgkA", [] { return PlayerPrefsX::GetBoolArray("k").empty(); },
     "Corrupt preference file for k"},
    {"FloatsAsBools", "AAAAwD8AAIC+", [] { return PlayerPrefsX::GetBoolArray("k").empty(); },
     "k is not a boolean array"},
    {"BoolCountBeyondItsBytes", "AmQAAACFAQ==", [] { return PlayerPrefsX::GetBoolArray("k").empty(); },
     "Corrupt preference file for k"},
    {"StringsWithoutBar", "AwADAg==", [] { return PlayerPrefsX::GetStringArray("k").empty(); },
     "Corrupt preference file for k"},
    {"StringsRunningPastTheEnd", "AwADAg==|Сar", [] { return PlayerPrefsX::GetStringArray("k").empty(); },
     "Corrupt preference file for k"},
    {"IntsAsStrings", "AQEAAAD+////|", [] { return PlayerPrefsX::GetStringArray("k").empty(); },
     "k is not a string array"},
};

INSTANTIATE_TEST_SUITE_P(PlayerPrefsX, PlayerPrefsXCorruptionTest, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsXTest, missing_arrays_give_the_default_filled_array_and_show_array_type_names_the_type) {
  // The second argument is the fill value and the third the length: three fours.
  EXPECT_EQ(PlayerPrefsX::GetIntArray("none", 4, 3), (std::vector<std::int32_t>{4, 4, 4}));
  EXPECT_TRUE(PlayerPrefsX::GetStringArray("none").empty());
  ASSERT_TRUE(PlayerPrefsX::SetVector3Array("v", {{1, 2, 3}}));
  // Fill value and length serve only a missing key: the stored array keeps its size of 1, not 5.
  EXPECT_EQ(PlayerPrefsX::GetVector3Array("v", {0, 0, 0}, 5).size(), 1u);
  PlayerPrefsX::ShowArrayType("v");
  EXPECT_TRUE(services.LogLines().Contains("v is a Vector3 array"));
}

}  // namespace
