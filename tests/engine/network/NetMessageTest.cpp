/*
 * Writes network messages to bytes and reads them back, then damages good bytes in one way at a
 * time and expects Decode to return nothing. Two further groups cover the checks on content:
 * Usable for values and UsablePath for template paths. The damaged cases rest on fixed byte
 * offsets, so a change in the layout that Encode writes must be followed in BadInputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/network/NetMessage.h"
#include "engine/network/PeerNetwork.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

engine::NetMessage CallOf(engine::NetArgs args) {
  engine::NetMessage m;
  m.kind = engine::NetMessageKind::Call;
  m.sender = 2;
  m.viewId = 3000007;
  m.target = engine::CallTarget::AllKept;
  m.peer = -1;
  m.name = "StateUpdate";
  m.args = std::move(args);
  return m;
}

TEST(NetMessageTest, every_kind_and_value_type_reads_back_as_written) {
  engine::NetMessage create;
  create.kind = engine::NetMessageKind::Create;
  create.sender = 1;
  create.viewId = 2000001;
  create.group = 0;
  create.path = "Kit/Hero";
  create.position = {1.5f, -2.0f, 3.25f};
  create.rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
  engine::NetMessage welcome;
  welcome.kind = engine::NetMessageKind::Welcome;
  welcome.peer = 4;
  // Holds six value types, one argument each. The text is Cyrillic and takes 8 bytes for 4 letters
  // in UTF-8, so a length counted in letters would fail.
  const engine::NetMessage call =
      CallOf({std::string("Блок"), int32_t{-7}, 0.25f, true, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0)});
  for (const auto& m : {create, welcome, call}) {
    const std::string bytes = engine::Encode(m);
    const auto back = engine::Decode(bytes);
    ASSERT_TRUE(back.has_value());
    // Also covers the call's target, which has no comparison of its own below.
    EXPECT_EQ(engine::Encode(*back), bytes);
    EXPECT_EQ(back->kind, m.kind);
    EXPECT_EQ(back->viewId, m.viewId);
    EXPECT_EQ(back->peer, m.peer);
    EXPECT_EQ(back->name, m.name);
    EXPECT_EQ(back->path, m.path);
    EXPECT_EQ(back->args, m.args);
    EXPECT_EQ(back->position, m.position);
    EXPECT_EQ(back->rotation, m.rotation);
  }
}

struct BadBytes {
  const char* what;
  std::string bytes;
};

std::vector<BadBytes> BadInputs() {
  const std::string good = engine::Encode(CallOf({int32_t{1}, glm::vec3(0, 1, 0)}));
  std::string bad_type = good;
  // A vec3 is three floats of 4 bytes, so its 12 bytes end the message and the type is the 13th
  // byte from the end.
  bad_type[bad_type.size() - 13] = 9;  // the vector's type byte
  std::string bad_bool = engine::Encode(CallOf({true}));
  bad_bool.back() = 2;
  std::string bad_target = good;
  bad_target[9] = 4;
  std::string many_args = engine::Encode(CallOf({}));
  // With no arguments the count is the last byte.
  many_args.back() = static_cast<char>(engine::kMaxNetArgs + 1);
  std::string long_text = engine::Encode(CallOf({}));
  // Both length bytes are set, so the text claims 65535 bytes in either byte order.
  long_text[14] = '\xff';
  long_text[15] = '\xff';
  return {
      {"empty", ""},
      {"an unknown kind", std::string("\x09", 1) + good.substr(1)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"bytes after the end", good + "x"},
      {"an unknown value type", bad_type},
      {"a bool that is neither 0 nor 1", bad_bool},
      {"an unknown target", bad_target},
      {"more arguments than allowed", many_args},
      {"a text longer than the message", long_text},
  };
}

class NetMessageRefusesTest : public ::testing::TestWithParam<BadBytes> {};

TEST_P(NetMessageRefusesTest, a_malformed_message_is_refused_whole) {
  EXPECT_FALSE(engine::Decode(GetParam().bytes).has_value());
}

// The inputs are made when the tests are registered, so Encode must work before any test body
// runs.
INSTANTIATE_TEST_SUITE_P(Bytes, NetMessageRefusesTest, ::testing::ValuesIn(BadInputs()),
                         CaseNames([](const BadBytes& c) { return c.what; }));

TEST(NetMessageTest, only_finite_numbers_and_rotations_that_are_not_zero_are_usable) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(engine::Usable(engine::NetValue(1.0f)));
  EXPECT_FALSE(engine::Usable(engine::NetValue(nan)));
  EXPECT_FALSE(engine::Usable(engine::NetValue(glm::vec3(0, inf, 0))));
  // A rotation of length zero cannot be normalised.
  EXPECT_FALSE(engine::Usable(engine::NetValue(glm::quat(0, 0, 0, 0))));
  EXPECT_FALSE(engine::Usable(engine::NetValue(glm::quat(nan, 0, 0, 1))));
  // glm takes w first, so this is a half turn about y: w = 0 alone is no reason to refuse.
  EXPECT_TRUE(engine::Usable(engine::NetValue(glm::quat(0, 0, 1, 0))));
  EXPECT_TRUE(engine::Usable(engine::NetValue(std::string("x"))));
}

struct PathCase {
  const char* path;
  bool usable;
};

class NetPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(NetPathTest, a_template_path_from_a_peer_stays_inside_the_templates) {
  EXPECT_EQ(engine::PeerNetwork::UsablePath(GetParam().path), GetParam().usable);
}

// The refused paths are an empty one, one from the root, and ones with '..', '.', an empty part, a
// backslash or a slash at the end.
INSTANTIATE_TEST_SUITE_P(
    Paths, NetPathTest,
    ::testing::Values(PathCase{"Kit/Hero", true}, PathCase{"Hero", true}, PathCase{"", false},
                      PathCase{"/etc/passwd", false}, PathCase{"Kit/../../secret", false},
                      PathCase{"Kit//Hero", false}, PathCase{"Kit\\Hero", false},
                      PathCase{"Kit/./Hero", false}, PathCase{"Kit/Hero/", false}),
    CaseNames([](const PathCase& c) { return std::string(c.path) + (c.usable ? " yes" : " no"); }));

}  // namespace
}  // namespace vorlane::testing
