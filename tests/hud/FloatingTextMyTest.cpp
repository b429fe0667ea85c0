// A pooled pop-up row: its colours, its "Play" start and the time after which it hides itself.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "hud/FloatingTextMy.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Three colours that differ from one another, so a check can tell a repainted text from one that
// kept the colour it had before.
const glm::vec4 kAdd{0, 1, 0, 1};
const glm::vec4 kInc{1, 0, 0, 1};
const glm::vec4 kOwn{0, 0, 1, 1};

struct MyColourCase {
  const char* text;
  bool notChangeColor;
  glm::vec4 colour;
};

class FloatingTextMyTest : public EngineFixture {
 protected:
  // The object is switched off before the component goes on, so the text, colours and delay are in
  // place before the row is first shown. The text starts in kOwn, which neither colour rule
  // produces, and the row is returned still hidden.
  FloatingTextMy& MakeRow(float delay) {
    auto* object = engine.CreateObject("Row");
    object->SetActive(false);
    auto* row = object->AddComponent<FloatingTextMy>();
    row->damageText = object->AddComponent<engine::Text>();
    row->damageText->color = kOwn;
    row->colorAdd = kAdd;
    row->colorInc = kInc;
    row->delay = delay;
    return *row;
  }

  // Seconds from showing the row until it has hidden itself.
  std::optional<float> SecondsShown(FloatingTextMy& row, float frame = 0.05f) {
    row.gameObject().SetActive(true);
    // The row is looked at before each frame, so the result is the sum of the frames run until it
    // was found hidden, late by up to about one frame. With a delay of 2 and frames of 0.05 that
    // is about 40 frames, hence the tolerance of 0.1. A row that stays up for 20 s gives nullopt
    // instead of an endless loop.
    for (float t = 0; t < 20; t += frame) {
      if (!row.gameObject().ActiveSelf()) return t;
      Frames(1, frame);
    }
    return std::nullopt;
  }

  platform::fakes::PlatformTestServices services;
};

class FloatingTextMyColourTest : public FloatingTextMyTest,
                                 public ::testing::WithParamInterface<MyColourCase> {};

TEST_P(FloatingTextMyColourTest, plus_texts_take_the_add_colour_and_others_the_other_unless_kept) {
  FloatingTextMy& row = MakeRow(1);
  row.SetText(GetParam().text, GetParam().notChangeColor);
  EXPECT_EQ(row.damageText->text, GetParam().text);
  EXPECT_EQ(row.damageText->color, GetParam().colour);
}

// The leading plus decides, not the meaning: an empty text and "Tool broken" fall to kInc like
// "-8". With notChangeColor set, even "+15 EXP" stays kOwn.
const MyColourCase kMyColours[] = {
    {"+2 Pine log", false, kAdd}, {"-8", false, kInc},     {"", false, kInc},
    {"Tool broken", false, kInc}, {"+15 EXP", true, kOwn}, {"Spotted", true, kOwn},
};
INSTANTIATE_TEST_SUITE_P(Colours, FloatingTextMyColourTest, ::testing::ValuesIn(kMyColours),
                         CaseNames([](const MyColourCase& c) {
                           return std::string(c.text) + (c.notChangeColor ? " kept" : " changed");
                         }));

TEST_F(FloatingTextMyTest, a_shown_row_hides_itself_after_its_delay_each_time_it_shows) {
  FloatingTextMy& row = MakeRow(2);
  const auto first = SecondsShown(row);
  ASSERT_TRUE(first);
  EXPECT_NEAR(*first, 2, 0.1);
  // The same object is switched on again, so the countdown has to start afresh; time left over
  // from the first showing would make this one too short or endless.
  const auto again = SecondsShown(row);
  ASSERT_TRUE(again);
  EXPECT_NEAR(*again, 2, 0.1);
}

TEST_F(FloatingTextMyTest, showing_starts_the_play_trigger) {
  auto* object = engine.CreateObject("Row");
  object->SetActive(false);
  auto* animator = object->AddComponent<engine::Animator>();
  auto& row = *object->AddComponent<FloatingTextMy>();
  row.delay = 2;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Play", engine::AnimatorParameterType::Trigger, 0});
  controller->states.resize(2);
  controller->states[0].clip.name = "Idle";
  controller->states[1].clip.name = "Rise";
  // Idle leads to Rise on the Play trigger, so finding the animator in Rise after one frame shows
  // that the trigger was set by showing the row.
  controller->transitions.push_back(
      {0, 1, 0, std::nullopt, {{"Play", engine::AnimatorConditionMode::If, 0}}});
  animator->Controller(controller);
  row.animator = animator;
  row.gameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Rise"));
}

TEST_F(FloatingTextMyTest, a_row_without_a_delay_takes_the_length_of_the_state_play_leads_to_once) {
  FloatingTextMy& row = MakeRow(0);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Play", engine::AnimatorParameterType::Trigger, 0});
  controller->states.resize(2);
  controller->states[0].clip.name = "Idle";
  // Idle is given a different length on purpose: a row that measured the state it starts in would
  // stay for 5 s, not the 3 / 2 = 1.5 s of Rise.
  controller->states[0].clip.length = 5;
  controller->states[1].clip.name = "Rise";
  controller->states[1].clip.length = 3;
  controller->states[1].speed = 2;
  controller->transitions.push_back(
      {0, 1, 0, std::nullopt, {{"Play", engine::AnimatorConditionMode::If, 0}}});
  auto* animator = row.gameObject().AddComponent<engine::Animator>();
  animator->Controller(controller);
  row.animator = animator;
  const auto shown = SecondsShown(row);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(*shown, 1.5, 0.1) << "3 s at speed 2";
  // The derived time is written back into the delay field, which was 0 before the showing.
  EXPECT_FLOAT_EQ(row.delay, 1.5f) << "kept";
}

TEST_F(FloatingTextMyTest, a_row_without_delay_or_animator_still_hides_itself) {
  FloatingTextMy& row = MakeRow(0);
  const auto shown = SecondsShown(row);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(*shown, FloatingTextMy::kFallbackDelay, 0.1);
}

}  // namespace
}  // namespace vorlane::testing
