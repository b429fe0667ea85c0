// Texts bound to localisation terms: parameters filled in, shown again when the language or a
// parameter changes, with the platform's tables behind them.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/localisation/Translations.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class LocalisedTextTest : public EngineFixture {
 protected:
  // The two tables differ on purpose. Russian puts {0} before the level number, which shows that
  // placeholders are matched by name and not by position, and it lacks Hint and Off_Label, which
  // gives the tests a term translated in one language only.
  LocalisedTextTest() {
    auto& tables = services.Get().Localisation();
    EXPECT_TRUE(tables.LoadTable("English", R"({
      "HUD": {"Level": "Level {[levelNumber]} of {0}", "Days": "days", "Hint": "Hint {[hint]} {1} {x} {[none]}"},
      "Settings_Popup": {"On_Label": "On", "Off_Label": "Off"}})"));
    EXPECT_TRUE(tables.LoadTable("Русский", R"({
      "HUD": {"Level": "{0}: уровень {[levelNumber]}", "Days": "дней"},
      "Settings_Popup": {"On_Label": "Вкл"}})"));
  }

  // A text object with its term and parameters, as a scene document gives it.
  engine::GameObject* Label(const std::string& text, const std::string& term, const std::string& parameters) {
    // The arguments are pasted into the JSON unescaped: text and term must hold no quotes or
    // backslashes, and parameters must itself be a JSON array. Each call registers the document
    // under the same name and loads it again.
    engine.Scenes().RegisterDocument("Scene",
                                     engine::Json::parse(R"({"objects": [{"name": "Label", "components": [
      {"type": "Text", "fields": {"text": ")" + text + R"("}},
      {"type": "LocalisedText", "fields": {"term": ")" + term +
                                                         R"("}},
      {"type": "LocalisationParams", "fields": {"parameters": )" +
                                                         parameters + "}}]}]}"));
    EXPECT_TRUE(engine.Scenes().LoadScene("Scene"));
    return engine::GameObject::Find("Label");
  }
  // Gives a reference to the component's own string, so each call reads the text as it is now. The
  // object must have a Text component.
  static const std::string& Shown(engine::GameObject* label) {
    return label->GetComponent<engine::Text>()->text;
  }
  static engine::LocalisationParams& Params(engine::GameObject* label) {
    return *label->GetComponent<engine::LocalisationParams>();
  }

  // Constructed before the constructor body that loads tables into it, and destroyed before the
  // base fixture.
  platform::fakes::PlatformTestServices services;
};

TEST_F(LocalisedTextTest, a_term_with_two_parameters_follows_its_parameters_and_the_language) {
  // "levelNumber" fills {[levelNumber]} and "0" fills {0}. With localise set, the value HUD/Days
  // is itself a term and is looked up first, giving "days".
  engine::GameObject* label = Label("", "HUD/Level", R"([{"name": "levelNumber", "value": "1"},
                                                         {"name": "0", "value": "HUD/Days", "localise": true}])");
  EXPECT_EQ(Shown(label), "Level 1 of days");
  Params(label).SetParameterValue("levelNumber", "12", false);
  EXPECT_EQ(Shown(label), "Level 12 of days") << "shown again at once";
  ASSERT_TRUE(services.Get().Localisation().CurrentLanguage("Русский"));
  EXPECT_EQ(Shown(label), "дней: уровень 12") << "the other table's order, the value translated too";
  // With false as the last argument the value is shown as given, so "30" replaces the translated
  // word in both languages.
  Params(label).SetParameterValue("0", "30", false);
  EXPECT_EQ(Shown(label), "30: уровень 12");
  ASSERT_TRUE(services.Get().Localisation().CurrentLanguage("English"));
  EXPECT_EQ(Shown(label), "Level 12 of 30");
}

TEST_F(LocalisedTextTest, placeholders_without_a_parameter_stay_and_values_are_not_filled_again) {
  // The value contains placeholders itself, one of them its own name. Filling once turns {[hint]}
  // into "{[hint]} {1}" and leaves the rest, hence {1} twice in the result; filling again would
  // never settle.
  engine::GameObject* label = Label("", "HUD/Hint", R"([{"name": "hint", "value": "{[hint]} {1}"}])");
  EXPECT_EQ(Shown(label), "Hint {[hint]} {1} {1} {x} {[none]}");
  EXPECT_EQ(Params(label).GetParameterValue("hint"), "{[hint]} {1}");
  EXPECT_EQ(Params(label).GetParameterValue("none"), std::nullopt);
}

TEST_F(LocalisedTextTest, a_term_without_a_translation_shows_the_scenes_text_or_else_the_term) {
  engine::GameObject* label = Label("Level", "HUD/Missing", "[]");
  EXPECT_EQ(Shown(label), "Level");
  auto* localised = label->GetComponent<engine::LocalisedText>();
  // Changing the term updates the shown text at once, with no frame run.
  localised->Term("Settings_Popup/Off_Label");
  EXPECT_EQ(Shown(label), "Off");
  ASSERT_TRUE(services.Get().Localisation().CurrentLanguage("Русский"));
  EXPECT_EQ(Shown(label), "Level") << "no Russian text: the scene's own again, not the English one";
  // With neither a translation nor a text from the scene, the term itself is what remains to show.
  engine::GameObject* bare = Label("", "HUD/Missing", "[]");
  EXPECT_EQ(Shown(bare), "HUD/Missing");
}

TEST_F(LocalisedTextTest, a_hidden_text_catches_up_with_the_language_when_it_is_shown) {
  engine::GameObject* label = Label("", "Settings_Popup/On_Label", "[]");
  // An inactive label misses the language change and keeps "On"; SetActive(true) must refresh it
  // by itself, as no frame runs before the check.
  label->SetActive(false);
  ASSERT_TRUE(services.Get().Localisation().CurrentLanguage("Русский"));
  EXPECT_EQ(Shown(label), "On");
  label->SetActive(true);
  EXPECT_EQ(Shown(label), "Вкл");
}

TEST_F(LocalisedTextTest, a_world_space_text_is_localised_too) {
  engine::GameObject* sign = engine.CreateObject("Sign");
  sign->AddComponent<engine::TextMesh>();
  auto* localised = sign->AddComponent<engine::LocalisedText>();
  localised->Term("HUD/Level");
  // The parameters arrive after the term has been shown, so setting one must fill the text in
  // again. {0} has no parameter and stays.
  sign->AddComponent<engine::LocalisationParams>()->SetParameterValue("levelNumber", "3", false);
  EXPECT_EQ(sign->GetComponent<engine::TextMesh>()->text, "Level 3 of {0}");
}

TEST(LocalisedTextWithoutServicesTest, without_tables_no_term_has_a_translation) {
  // The source is set by a free function and not per engine, so it is emptied here in case an
  // earlier test left one behind.
  engine::SetTranslationSource({});
  EXPECT_EQ(engine::Translate("HUD/Level"), std::nullopt);
  // From here the variable has the same name as the namespace. A name before :: is looked up only
  // among namespaces, types and templates, so engine::GameObject still resolves.
  engine::Engine engine;
  engine::GameObject* label = engine.CreateObject("Label");
  // The text is set before LocalisedText is added, so it is there to fall back on when the term
  // has no translation.
  label->AddComponent<engine::Text>()->text = "Level";
  label->AddComponent<engine::LocalisedText>()->Term("HUD/Level");
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Level");
}

}  // namespace
}  // namespace vorlane::testing
