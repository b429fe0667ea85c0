// Curves: Hermite segments between keys, the wrap modes outside them, and the document form.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurveTest, segments_follow_the_tangents_of_their_keys) {
  // Flat tangents ease: a quarter of the way the value is 3(1/4)² - 2(1/4)³ = 0.15625.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
  // Halfway the same formula gives 3/4 - 2/8 = 0.5.
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  // Tangents of the slope give a straight line, also over a longer span.
  const AnimationCurve line = AnimationCurve::Linear(2, 10, 6, 30);
  // The slope is (30 - 10) / (6 - 2) = 5, so time 3 gives 10 + 1 * 5 = 15 and time 5.5 gives 10 +
  // 3.5 * 5 = 27.5.
  EXPECT_NEAR(line.Evaluate(3), 15, 1e-4f);
  EXPECT_NEAR(line.Evaluate(5.5f), 27.5f, 1e-4f);
  // A rise of slope 4 out of the first key overshoots a flat segment: at 0.25 it is
  // h10 * 4 + h01 * 1 = 0.140625 * 4 + 0.15625 = 0.71875.
  const AnimationCurve kick({{0, 0, 0, 4}, {1, 1, 0, 0}});
  // A key is written as time, value, in tangent and out tangent. The weight h10 is t³ - 2t² + t,
  // at 0.25 that is 0.015625 - 0.125 + 0.25 = 0.140625.
  EXPECT_NEAR(kick.Evaluate(0.25f), 0.71875f, 1e-6f);
  // Several keys: each segment on its own.
  const AnimationCurve peak({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}});
  EXPECT_NEAR(peak.Evaluate(1), 2, 1e-6f);
  // Time 2 is the middle of the segment from 1 to 3, where flat tangents give the mean of 2 and 0.
  EXPECT_NEAR(peak.Evaluate(2), 1, 1e-6f);
}

TEST(AnimationCurveTest, keys_are_kept_in_time_order_and_few_keys_give_plain_values) {
  // With no key there is nothing to hold on to, and the value is 0; a single key gives its own
  // value before and after its time.
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
  AnimationCurve curve;
  curve.AddKey(2, 7);
  EXPECT_EQ(curve.Evaluate(-10), 7);
  EXPECT_EQ(curve.Evaluate(10), 7);
  // AddKey returns the index at which the key ends up, here 0 because time 1 comes before time 2.
  EXPECT_EQ(curve.AddKey(1, 5), 0) << "inserted before the later key";
  EXPECT_EQ(curve.Keys().front().time, 1);
  // The constructor sorts its keys too, not only AddKey.
  const AnimationCurve unsorted({{3, 1, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(unsorted.Keys().front().time, 0);
  // An index past the end or below zero is ignored, so both keys are still there.
  curve.RemoveKey(5);
  curve.RemoveKey(-1);
  EXPECT_EQ(curve.Length(), 2);
}

// One time to evaluate and the value expected there. The pre mode rules before the first key and
// the post mode after the last. The loop and ping-pong cases beyond an end set the other side to
// Clamp, so a mix-up of the two modes would show.
struct WrapCase {
  const char* name;
  WrapMode pre;
  WrapMode post;
  float time;
  float expected;
};

class AnimationCurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AnimationCurveWrapTest, outside_the_keys_the_wrap_mode_decides) {
  // A straight rise from 0 to 1 over the times 1 to 3.
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 1);
  curve.preWrapMode = GetParam().pre;
  curve.postWrapMode = GetParam().post;
  EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationCurveWrapTest,
                         ::testing::ValuesIn(std::vector<WrapCase>{
                             {"clamp_after", WrapMode::Clamp, WrapMode::Clamp, 9, 1},
                             {"clamp_before", WrapMode::Clamp, WrapMode::Clamp, -9, 0},
                             {"the_last_key_itself_under_loop", WrapMode::Loop, WrapMode::Loop, 3, 1},
                             {"loop_after", WrapMode::Clamp, WrapMode::Loop, 3.5f, 0.25f},
                             {"loop_before", WrapMode::Loop, WrapMode::Clamp, 0.5f, 0.75f},
                             {"loop_many_spans_later", WrapMode::Clamp, WrapMode::Loop, 11.5f, 0.25f},
                             {"ping_pong_comes_back", WrapMode::Clamp, WrapMode::PingPong, 3.5f, 0.75f},
                             {"ping_pong_goes_again", WrapMode::Clamp, WrapMode::PingPong, 5.5f, 0.25f},
                             {"ping_pong_before", WrapMode::PingPong, WrapMode::Clamp, 0.5f, 0.25f},
                         }),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and each must be unique within the suite.
                           return std::string(info.param.name);
                         });

TEST(AnimationCurveTest, a_document_curve_reads_back_as_it_was_written) {
  std::string error;
  AnimationCurve curve;
  ASSERT_TRUE(AnimationCurve::FromJson(engine::Json::parse(R"({"keys": [
      {"time": 1, "value": 2, "inTangent": 0.5, "outTangent": -1}, {"time": 0, "value": 4}],
      "postWrapMode": "PingPong"})"),
                                       curve, error))
      << error;
  ASSERT_EQ(curve.Length(), 2);
  // The document lists the later key first, and this key leaves its tangents out: the keys come
  // back sorted and the missing tangents are 0.
  EXPECT_EQ(curve.Keys()[0], (Keyframe{0, 4, 0, 0}));
  EXPECT_EQ(curve.Keys()[1], (Keyframe{1, 2, 0.5f, -1}));
  // Not given in the document, so it has its default.
  EXPECT_EQ(curve.preWrapMode, WrapMode::Clamp);
  EXPECT_EQ(curve.postWrapMode, WrapMode::PingPong);
  AnimationCurve again;
  ASSERT_TRUE(AnimationCurve::FromJson(curve.ToJson(), again, error)) << error;
  EXPECT_EQ(again, curve);
}

class AnimationCurveRefusesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AnimationCurveRefusesTest, a_damaged_curve_is_refused_and_the_old_one_kept) {
  // A filled curve goes in as the output, so any partial write by a refused read would show in the
  // comparison.
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  const AnimationCurve before = curve;
  std::string error;
  EXPECT_FALSE(AnimationCurve::FromJson(engine::Json::parse(GetParam()), curve, error)) << GetParam();
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(curve, before);
}

// Every text is well-formed JSON, so the refusal comes from FromJson and not from the parser. The
// faults are a root that is no object, keys that are no array, a missing value, a string or
// boolean in place of a number, 1e300, which fits a double but not a float, and a wrap mode that
// is unknown or not a string.
INSTANTIATE_TEST_SUITE_P(Documents, AnimationCurveRefusesTest,
                         ::testing::Values(R"([1, 2])", R"({"keys": 3})", R"({"keys": [{"time": 0}]})",
                                           R"({"keys": [{"time": "0", "value": 1}]})",
                                           R"({"keys": [{"time": 0, "value": 1e300}]})",
                                           R"({"keys": [{"time": 0, "value": 1, "inTangent": true}]})",
                                           R"({"preWrapMode": "Bounce"})", R"({"postWrapMode": 1})"),
                         ::vorlane::testing::CaseNames([](const char* text) { return text; }));

}  // namespace
}  // namespace vorlane::testing
