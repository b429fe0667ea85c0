/*
 * Checks the byte and text codecs against published vectors, by round trips, and with input they
 * must refuse. The DES, Base64 and JSON calls answer bad input with an empty result, while
 * ZlibInflate and ParseXml also return an error text that says why. The tests share no mutable
 * state, so each builds its own input, with Hex turning vector text into bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/codec/Base64.h"
#include "platform/codec/Des.h"
#include "platform/codec/Json.h"
#include "platform/codec/Md5.h"
#include "platform/codec/Xml.h"
#include "platform/codec/Zlib.h"
#include "support/CaseName.h"

namespace platform::codec {
namespace {

// Reads two digits at a time in base 16, so "0F" gives the single byte 15. The bound i + 1 < size
// drops an odd last digit instead of reading past the end.
Bytes Hex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(DesTest, enciphers_the_classic_test_vector_and_pads_a_full_block) {
  const auto cipher = DesEcbEncrypt(Hex("133457799BBCDFF1"), Hex("0123456789ABCDEF"));
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 16u) << "a whole block of padding follows a full block";
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 8), Hex("85E813540F0AB405"));
  EXPECT_EQ(DesEcbDecrypt(Hex("133457799BBCDFF1"), *cipher), Hex("0123456789ABCDEF"));
}

TEST(DesTest, number_texts_round_trip_and_an_empty_text_is_one_padding_block) {
  const Bytes key = ToBytes("ab12Vrln");
  // Lengths 0, 2, 4, 2 and 15 pad to 8, 8, 8, 8 and 16 bytes, since the padding adds between 1 and
  // 8 bytes.
  for (const char* text : {"", "25", "37.5", "-1", "123456789012345"}) {
    const auto cipher = DesEcbEncrypt(key, ToBytes(text));
    ASSERT_TRUE(cipher) << text;
    EXPECT_EQ(cipher->size() % 8, 0u);
    EXPECT_EQ(DesEcbDecrypt(key, *cipher), ToBytes(text)) << text;
  }
  EXPECT_EQ(Base64Encode(*DesEcbEncrypt(key, {})).size(), 12u);
}

TEST(DesTest, refuses_bad_keys_and_bad_cipher_texts) {
  EXPECT_FALSE(DesEcbEncrypt(ToBytes("short"), ToBytes("1")));
  // Eight bytes is the right length, so this refusal comes from the key's value: under a DES weak
  // key, enciphering twice gives back the plain text.
  EXPECT_FALSE(DesEcbEncrypt(Hex("0101010101010101"), ToBytes("1"))) << "a weak key";
  const Bytes key = ToBytes("ab12Vrln");
  EXPECT_FALSE(DesEcbDecrypt(key, {}));
  EXPECT_FALSE(DesEcbDecrypt(key, Bytes(7, 1)));
  const auto cipher = *DesEcbEncrypt(key, ToBytes("25"));
  const auto other = DesEcbDecrypt(ToBytes("cd34Vrln"), cipher);
  // A wrong key can by chance leave padding that looks valid, so the test asks only for a
  // different answer and not for a failure.
  EXPECT_NE(other, ToBytes("25")) << "another key gives a padding error or other text";
}

struct Base64Case {
  const char* plain;
  const char* encoded;
};
// Lengths 0 to 6 pass through each remainder modulo 3: one byte left over ends in two pad signs,
// two bytes in one, and none in no padding.
const Base64Case kRfc4648[] = {{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}};

class Base64VectorTest : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64VectorTest, encodes_and_decodes_the_standard_vectors) {
  EXPECT_EQ(Base64Encode(std::string_view(GetParam().plain)), GetParam().encoded);
  EXPECT_EQ(Base64Decode(GetParam().encoded), ToBytes(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest, ::testing::ValuesIn(kRfc4648),
                         ::vorlane::testing::CaseNames([](const Base64Case& c) { return c.encoded; }));

TEST(Base64Test, uses_plus_and_slash_for_the_last_two_symbols) {
  // The bits 11111011 11111111 split into 62, 63 and 1111 filled up with two zero bits, which is
  // 60: plus, slash, the digit 8 and one pad sign.
  EXPECT_EQ(Base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
  EXPECT_EQ(Base64Decode("+/8="), (Bytes{0xFB, 0xFF}));
}

TEST(Base64Test, the_strict_decoder_refuses_anything_not_canonical) {
  // Zh== and Zm9= have a valid shape but set bits that the padding discards: h is 100001, where a
  // single byte needs the low four bits zero, as in g, 100000. Accepting them would let two texts
  // stand for the same bytes.
  for (const char* text :
       {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9v", "Zm9-", "Zm_v", "Zh==", "Zm9=", "=Zm9", "Zg==Zg=="}) {
    EXPECT_FALSE(Base64Decode(text)) << '"' << text << '"';
  }
}

TEST(ZlibTest, compressed_text_inflates_back_at_every_level) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "<Key>Container_Chest " + std::to_string(i) + "</Key>\r\n";
  for (int level : {0, 1, 6, 9}) {
    const Bytes stream = ZlibCompress(ToBytes(text), level);
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0] & 0x0F, 8) << "a deflate stream with a zlib header";
    EXPECT_EQ((stream[0] * 256 + stream[1]) % 31, 0) << "header check bits";
    // The cap equals the exact output size, so a stream that just fills it must still succeed.
    const auto back = ZlibInflate(stream, text.size());
    ASSERT_TRUE(back.data) << back.error;
    EXPECT_EQ(ToText(*back.data), text) << "level " << level;
  }
}

TEST(ZlibTest, an_empty_input_round_trips) {
  const auto back = ZlibInflate(ZlibCompress({}, 9), 0);
  ASSERT_TRUE(back.data) << back.error;
  EXPECT_TRUE(back.data->empty());
}

TEST(ZlibTest, output_past_the_cap_fails_cleanly) {
  // The stream is small but grows to ten times the cap, so the limit has to act on the output and
  // not on the input size.
  const Bytes bomb = ZlibCompress(Bytes(10 * 1024 * 1024, 0), 9);
  ASSERT_LT(bomb.size(), 20'000u);
  const auto result = ZlibInflate(bomb, 1024 * 1024);
  EXPECT_FALSE(result.data);
  EXPECT_NE(result.error.find("exceeds"), std::string::npos) << result.error;
}

TEST(ZlibTest, damaged_truncated_and_padded_streams_fail_with_a_reason) {
  const Bytes good = ZlibCompress(ToBytes("snapshot text snapshot text snapshot text"), 9);
  Bytes flipped = good;
  flipped[flipped.size() - 1] ^= 0xFF;  // Adler-32 no longer matches
  // Six bytes take away the 4-byte checksum and the last two bytes of the deflate data before it.
  Bytes truncated(good.begin(), good.end() - 6);
  Bytes padded = good;
  padded.push_back(0);
  for (const Bytes* stream : {&flipped, &truncated, &padded}) {
    const auto result = ZlibInflate(*stream, 1 << 20);
    EXPECT_FALSE(result.data);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_FALSE(ZlibInflate(ToBytes("not zlib at all"), 1 << 20).data);
}

TEST(Md5Test, digests_the_standard_vectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Md5("abc").size(), 16u);
}

TEST(XmlTest, carriage_returns_line_feeds_and_blank_text_survive_a_round_trip) {
  const std::string text =
      "<root><a>line1\r\nline2\rline3\n</a><b>   </b><c>&lt;x&gt; &amp; &#xD;</c></root>";
  pugi::xml_document document;
  ASSERT_TRUE(ParseXml(document, text).ok);
  const auto root = document.child("root");
  EXPECT_EQ(std::string(root.child("a").text().get()), "line1\r\nline2\rline3\n");
  EXPECT_EQ(std::string(root.child("b").text().get()), "   ");
  EXPECT_EQ(std::string(root.child("c").text().get()), "<x> & \r");

  // Indenting may add white space between elements but none inside the text of a or b, and the
  // writer must emit CR in a form that parsing gives back.
  for (bool indent : {false, true}) {
    pugi::xml_document again;
    ASSERT_TRUE(ParseXml(again, WriteXml(document, indent)).ok);
    EXPECT_EQ(std::string(again.child("root").child("a").text().get()), "line1\r\nline2\rline3\n") << indent;
    EXPECT_EQ(std::string(again.child("root").child("b").text().get()), "   ") << indent;
  }
}

TEST(XmlTest, malformed_text_is_an_answer_with_a_reason) {
  pugi::xml_document document;
  const auto result = ParseXml(document, "<root><open></root>");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("offset"), std::string::npos);
  EXPECT_FALSE(ParseXml(document, "").ok);
}

TEST(JsonTest, keeps_member_order_through_a_round_trip) {
  const auto value = ParseJson(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":"x"})");
  ASSERT_TRUE(value);
  EXPECT_EQ(WriteJson(*value), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":"x"})");
}

TEST(JsonTest, malformed_utf8_is_replaced_on_the_way_in_and_out) {
  // The literal is split because \xFFb would be read as one longer hex escape. 0xFF never occurs
  // in UTF-8 and comes back as EF BF BD, the bytes of U+FFFD.
  const auto value = ParseJson(
      "{\"name\":\"a\xFF"
      "b\"}");
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["name"].get<std::string>(),
            "a\xEF\xBF\xBD"
            "b");
  engine::Json built;
  built["bad"] = std::string("x\xC3");
  EXPECT_EQ(WriteJson(built), "{\"bad\":\"x\xEF\xBF\xBD\"}");
}

TEST(JsonTest, a_parse_failure_answers_nothing) {
  for (const char* text : {"", "{", "{\"a\":}", "[1,2,]", "nul"}) EXPECT_FALSE(ParseJson(text)) << text;
}

}  // namespace
}  // namespace platform::codec
