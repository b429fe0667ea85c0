// The ragdoll description's document: vector texts, the XML layout and encoding, and reading it back.
#include <gtest/gtest.h>

#include "characters/Ragdoll/MathHelper.h"
#include "characters/Ragdoll/XMLSerializer.h"
#include "support/PlatformTestServices.h"

namespace {

using Ragdoll::MathHelper;
using Ragdoll::XMLSerializer;

// Checks the text form of a ragdoll description at three levels: a vector as text, the whole
// document as XML, and that XML as single-byte output. The vector cases go through MathHelper
// alone. The document tests serialize one two-bone sample, inspect its bytes and read it back, so
// a change to the sample affects both. Failures are expected to show as an empty result plus a log
// line.
struct VectorCase {
  const char* name;
  glm::vec3 value;
  const char* text;
};

class VectorTextTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorTextTest, writes_four_significant_digits) {
  EXPECT_EQ(MathHelper::ToString(GetParam().value), GetParam().text);
}

// 0.987654 rounds to 0.9877. 12345.6 needs five digits before the point, so it turns into
// 1.235E+04. At the small end 0.0001 is still written plainly, while 0.00001234 takes an exponent.
INSTANTIATE_TEST_SUITE_P(Vectors, VectorTextTest,
                         ::testing::ValuesIn(std::vector<VectorCase>{
                             {"rounded", {0.987654f, 1, -2.5f}, "(0.9877, 1, -2.5)"},
                             {"zero", {0, 0, 0}, "(0, 0, 0)"},
                             {"large", {12345.6f, 0.5f, 100}, "(1.235E+04, 0.5, 100)"},
                             {"small", {0.00001234f, 0.0001f, -0.001f}, "(1.234E-05, 0.0001, -0.001)"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparison is exact, not approximate: each spelling has to parse to the very same floats.
TEST(VectorText, blanks_around_numbers_and_parentheses_read_alike) {
  const glm::vec3 expected{0.9877f, 1, -2.5f};
  EXPECT_EQ(MathHelper::FromString("(0.9877, 1, -2.5)"), expected);
  EXPECT_EQ(MathHelper::FromString("  (  0.9877 ,1,   -2.5 )  "), expected);
  EXPECT_EQ(MathHelper::FromString("0.9877,1,-2.5"), expected);
}

// Each component is read on its own. A bad one becomes 0 without shifting its neighbours, so "(1,
// x, 3)" keeps 3 in z, and the words NaN and Infinity also give 0 instead of a non-finite number.
TEST(VectorText, missing_or_broken_components_read_as_zero) {
  EXPECT_EQ(MathHelper::FromString("(1, 2)"), glm::vec3(1, 2, 0));
  EXPECT_EQ(MathHelper::FromString("(1, x, 3)"), glm::vec3(1, 0, 3));
  EXPECT_EQ(MathHelper::FromString(""), glm::vec3(0));
  EXPECT_EQ(MathHelper::FromString("(NaN, Infinity, 4)"), glm::vec3(0, 0, 4));
}

// Vectors are already stored as text in the settings, so a round trip compares them as strings.
// Neither bone has a sphere collider, which the test for omitted records relies on.
Ragdoll::Ragdoll TwoBones() {
  Ragdoll::Ragdoll r;
  auto& root = r.ragdollJoints.emplace_back();
  root.boneName = "Hips";
  root.boxColliderSettings = Ragdoll::BoxColliderSettings{"(0, 0.1, 0)", "(0.3, 0.2, 0.2)"};
  root.rigidbodySettings = Ragdoll::RigidbodySettings{3.125f};
  // The root entry is complete before this call, because growing the list may move its entries and
  // leave the earlier reference dangling.
  auto& leg = r.ragdollJoints.emplace_back();
  leg.boneName = "Leg\xC3\xA9";  // é: one byte in the document
  Ragdoll::CharacterJointSettings joint;
  joint.connectedBody = "Hips";
  joint.anchor = "(0, 0, 0)";
  joint.axis = "(1, 0, 0)";
  joint.connectedAnchor = "(0, -0.2, 0)";
  joint.swingAxis = "(0, 0, 1)";
  joint.lowTwistLimit_Limit = -20;
  joint.lowTwistLimit_Bounciness = 0.1f;
  joint.highTwistLimit_Limit = 70;
  joint.swing1Limit_Limit = 30;
  joint.swing2Limit_Limit = 0.3f;
  leg.characterJointSettings = joint;
  leg.capsuleColliderSettings = Ragdoll::CapsuleColliderSettings{"(0, -0.2, 0)", 0.4f, 0.08f, 1};
  leg.rigidbodySettings = Ragdoll::RigidbodySettings{1.5f};
  return r;
}

class RagdollDocumentTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services_;
};

TEST_F(RagdollDocumentTest, writes_latin1_with_fields_in_order) {
  const auto text = XMLSerializer::SerializeObject(TwoBones());
  ASSERT_TRUE(text);
  // The text itself is UTF-8 and turns into Latin-1 only in this conversion, so the checks on
  // single bytes must use the converted string.
  const std::string bytes = XMLSerializer::StringToByteArray(*text);
  // rfind with position 0 can match just at the start, which makes this a prefix test.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("boneName=\"Leg\xE9\""), std::string::npos) << "é is one Latin-1 byte";
  EXPECT_NE(bytes.find("<ragdollJoints boneName=\"Hips\"><boxColliderSettings center=\"(0, 0.1, 0)\" "
                       "size=\"(0.3, 0.2, 0.2)\""),
            std::string::npos)
      << bytes;
  const size_t joint = bytes.find(
      "<characterJointSettings connectedBody=\"Hips\" anchor=\"(0, 0, 0)\" "
      "axis=\"(1, 0, 0)\" connectedAnchor=\"(0, -0.2, 0)\" swingAxis=\"(0, 0, 1)\" "
      "lowTwistLimit_Limit=\"-20\" lowTwistLimit_Bounciness=\"0.1\"");
  const size_t capsule = bytes.find(
      "<capsuleColliderSettings center=\"(0, -0.2, 0)\" height=\"0.4\" "
      "radius=\"0.08\" direction=\"1\"");
  // A mass of 1.5 picks out the leg's body; the hips' body has 3.125 and stands earlier in the
  // document.
  const size_t body = bytes.find("<rigidbodySettings mass=\"1.5\"");
  ASSERT_NE(joint, std::string::npos) << bytes;
  ASSERT_NE(capsule, std::string::npos) << bytes;
  EXPECT_LT(joint, capsule);
  EXPECT_LT(capsule, body);
  EXPECT_EQ(bytes.find("sphereColliderSettings"), std::string::npos) << "absent records are omitted";
  // One character per byte: the text holds é as U+00E9, so it is valid UTF-8 wherever it is kept.
  EXPECT_NE(text->find("Leg\xC3\xA9"), std::string::npos);
}

TEST_F(RagdollDocumentTest, reads_back_what_it_wrote) {
  const auto text = XMLSerializer::SerializeObject(TwoBones());
  ASSERT_TRUE(text);
  const auto back = XMLSerializer::DeserializeObject(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, TwoBones());
}

// The four inputs fail in different ways: no content, an unclosed root, a wrong root element, and
// a mass that is not a number.
TEST_F(RagdollDocumentTest, bad_documents_warn_and_give_nothing) {
  for (const char* bad : {"", "<Ragdoll>", "<Other/>",
                          "<Ragdoll><ragdollJoints boneName=\"a\"><rigidbodySettings mass=\"heavy\"/>"
                          "</ragdollJoints></Ragdoll>"}) {
    // Cleared in each round, otherwise the warning from the previous input would satisfy the
    // check.
    services_.LogLines().Clear();
    EXPECT_FALSE(XMLSerializer::DeserializeObject(bad)) << bad;
    EXPECT_TRUE(services_.LogLines().Contains("XMLSerializer")) << bad;
  }
}

// Going to bytes loses information above U+00FF: U+20AC keeps just 0xAC. A lone 0xFF is not valid
// UTF-8 and passes unchanged. The way back widens 0xE9 to the two bytes of its UTF-8 form.
TEST(RagdollBytes, characters_above_latin1_keep_their_low_byte_and_stray_bytes_pass) {
  EXPECT_EQ(XMLSerializer::StringToByteArray("a\xC3\xA9"), "a\xE9");
  EXPECT_EQ(XMLSerializer::StringToByteArray("\xE2\x82\xAC"), "\xAC");  // U+20AC
  EXPECT_EQ(XMLSerializer::StringToByteArray("\xFF"), "\xFF");
  EXPECT_EQ(XMLSerializer::ByteArrayToString("\xE9"), "\xC3\xA9");
}

}  // namespace
