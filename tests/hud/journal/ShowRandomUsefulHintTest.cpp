/*
 * Checks that a hint object draws a random hint term each time it is shown, and uses the first
 * term when its category is empty. The helper builds the object inactive and activates it last,
 * which triggers the draw, so a translation table or a queued random number must be in place
 * before that. Hiding and showing the object again draws anew.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/ui/Text.h"
#include "hud/journal/ShowRandomUsefulHint.h"
#include "platform/l10n/Localisation.h"
#include "support/EngineFixture.h"
#include "support/FakeRandom.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class ShowRandomUsefulHintTest : public EngineFixture {
 protected:
  engine::GameObject& Hint() {
    engine::GameObject* object = engine::GameObject::Create("Hint");
    object->SetActive(false);
    object->AddComponent<engine::Text>();
    text = object->AddComponent<engine::LocalisedText>();
    object->AddComponent<ShowRandomUsefulHint>();
    object->SetActive(true);
    return *object;
  }

  platform::fakes::PlatformTestServices services;
  engine::LocalisedText* text = nullptr;
};

TEST_F(ShowRandomUsefulHintTest, an_empty_category_shows_the_first_hint_term) {
  Hint();
  EXPECT_EQ(text->Term(), "UsefulHints/Hint_1");
}

TEST_F(ShowRandomUsefulHintTest, each_showing_draws_a_hint_from_one_to_the_term_count) {
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English", R"({"UsefulHints": {"Hint_1": "Eat.", "Hint_2": "Drink.", "Hint_3": "Sleep."}})"));
  // The drawn number is used as the hint's own number, not as an index from 0, so 2 gives Hint_2.
  services.Random().QueueInt(2);
  engine::GameObject& hint = Hint();
  EXPECT_EQ(text->Term(), "UsefulHints/Hint_2");
  EXPECT_EQ(hint.GetComponent<engine::Text>()->text, "Drink.");
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    hint.SetActive(false);
    hint.SetActive(true);
    seen.insert(text->Term());
  }
  // Comparing whole sets shows that each of the three terms turned up, and also that no number
  // outside 1 to 3 was drawn.
  EXPECT_EQ(seen, (std::set<std::string>{"UsefulHints/Hint_1", "UsefulHints/Hint_2", "UsefulHints/Hint_3"}));
}

}  // namespace
}  // namespace vorlane::testing
