// The journal window's sections and switches, and its pages filled from terms.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/journal/NotePage.h"
#include "hud/journal/NoteWindow.h"
#include "platform/l10n/Localisation.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class NoteWindowTest : public EngineFixture {
 protected:
  NoteWindow& Window(int icons = 11) {
    // Built inactive, so the window does not start until its icons and both switches are in place;
    // SetActive(true) at the end then lets it build its sections and read the stored counter.
    // Values the window reads at opening must therefore be stored before this helper is called.
    engine::GameObject* object = engine::GameObject::Create("NotesWindow");
    object->SetActive(false);
    auto* window = object->AddComponent<NoteWindow>();
    // Eleven icons by default, numbered 0 to 10, because the first page of the first section takes
    // icon 10. Each name carries its index, and the tests compare the shared pointers themselves.
    for (int i = 0; i < icons; ++i)
      window->icons.push_back(
          std::make_shared<engine::Sprite>(engine::Sprite{"icon" + std::to_string(i), "", 8, 8}));
    window->pathologistButton =
        engine::GameObject::Create("Pathologist", object)->AddComponent<engine::Toggle>();
    window->entomologistButton =
        engine::GameObject::Create("Entomologist", object)->AddComponent<engine::Toggle>();
    // Switched off without a notification, so that a switch found on afterwards was turned on by
    // the window.
    window->pathologistButton->SetIsOnWithoutNotify(false);
    object->SetActive(true);
    return *window;
  }

  platform::fakes::PlatformTestServices services;
};

struct CounterCase {
  const char* what;
  int stored;  // negative: absent
  bool shown;
};

class NoteWindowCounterTest : public NoteWindowTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(NoteWindowCounterTest, the_section_switches_wait_for_the_first_note) {
  // Stored before the window is made, because the window reads the counter as it opens. A negative
  // case writes nothing, and the missing key must then read as 0.
  if (GetParam().stored >= 0) GP_PlayerPrefs::SetInt("NotesCounter", GetParam().stored);
  NoteWindow& window = Window();
  EXPECT_EQ(window.notesCounter, GetParam().stored < 0 ? 0 : GetParam().stored);
  // Both switches share one rule: an absent counter and a counter of 0 hide them, and a positive
  // one shows them.
  EXPECT_EQ(window.pathologistButton->gameObject().ActiveSelf(), GetParam().shown);
  EXPECT_EQ(window.entomologistButton->gameObject().ActiveSelf(), GetParam().shown);
}

const CounterCase kCounters[] = {{"no counter", -1, false}, {"counter 0", 0, false}, {"counter 3", 3, true}};
INSTANTIATE_TEST_SUITE_P(Counters, NoteWindowCounterTest, ::testing::ValuesIn(kCounters),
                         CaseNames([](const CounterCase& c) { return c.what; }));

TEST_F(NoteWindowTest, the_two_sections_are_built_in_order_with_their_terms_and_icons) {
  NoteWindow& window = Window();
  // The size is asserted first, since the lines below index into the list and would read past its
  // end if it were shorter.
  ASSERT_EQ(window.notes1.size(), 10u);
  EXPECT_EQ(window.notes1[0].chapterName, "Journal/Walkers");
  EXPECT_EQ(window.notes1[0].description, "Journal/Walkers_Desc");
  EXPECT_EQ(window.notes1[0].photoName, "NPCs/Bloodless");
  // Icon numbers do not follow the page order: page 0 takes icon 10, page 3 icon 8 and page 9 icon
  // 3. Reordering the icons of the window therefore changes pictures on unrelated pages.
  EXPECT_EQ(window.notes1[0].icon, window.icons[10]);
  EXPECT_EQ(window.notes1[3].chapterName, "Journal/Rabid_Dogs");
  EXPECT_EQ(window.notes1[3].photoName, "NPCs/ApocalypseDog");
  EXPECT_EQ(window.notes1[3].icon, window.icons[8]);
  EXPECT_EQ(window.notes1[9].chapterName, "Journal/Butchers");
  EXPECT_EQ(window.notes1[9].icon, window.icons[3]);
  ASSERT_EQ(window.notes2.size(), 7u);
  EXPECT_EQ(window.notes2[0].chapterName, "Journal/Mind_of_hive");
  EXPECT_EQ(window.notes2[6].description, "Journal/Reproduction_Desc");
  // A page may have neither photo nor icon; it then carries an empty term and a null sprite, which
  // code showing a page has to accept.
  EXPECT_EQ(window.notes2[6].photoName, "");
  EXPECT_EQ(window.notes2[6].icon, nullptr);
}

TEST_F(NoteWindowTest, a_window_with_too_few_icons_leaves_those_pages_without_one) {
  // Five icons are numbered 0 to 4. Page 0 asks for icon 10, past the end, and must get null and
  // not a read outside the list; page 4 asks for icon 4, the last one there is.
  NoteWindow& window = Window(5);
  EXPECT_EQ(window.notes1[0].icon, nullptr) << "icon 10";
  EXPECT_EQ(window.notes1[4].icon, window.icons[4]) << "Crawlers, icon 4";
}

TEST_F(NoteWindowTest, opening_switches_the_pathologist_on_and_closing_the_entomologist_off) {
  // With a counter of 1 the switches are shown, so this runs with both of them active.
  GP_PlayerPrefs::SetInt("NotesCounter", 1);
  NoteWindow& window = Window();
  EXPECT_TRUE(window.pathologistButton->IsOn());
  // Opening adds exactly one listener to the switch, and closing has to take it off again. If it
  // stayed, each reopening would add another and a single click would be handled several times.
  EXPECT_EQ(window.pathologistButton->onValueChanged.ListenerCount(), 1u);
  // Turned on without a notification just before closing, so that finding it off afterwards shows
  // the window's own doing.
  window.entomologistButton->SetIsOnWithoutNotify(true);
  window.gameObject().SetActive(false);
  EXPECT_FALSE(window.entomologistButton->IsOn());
  EXPECT_EQ(window.pathologistButton->onValueChanged.ListenerCount(), 0u);
  EXPECT_EQ(window.entomologistButton->onValueChanged.ListenerCount(), 0u);
}

// One page as a scene lays it out, on a screen of the given rendering size.
class NotePageTest : public NoteWindowTest {
 protected:
  NotePage& Page(int width, int height) {
    // The screen size is set before the page exists, so the page finds the right size whenever it
    // first looks.
    engine.Module<engine::Display>().SetRenderingResolution(width, height);
    engine::GameObject* object = engine::GameObject::Create("Page");
    object->SetActive(false);
    page = object->AddComponent<NotePage>();
    page->chapterNumber = Text("ChapterNumber", object);
    page->chapterName = Text("ChapterName", object);
    page->photoName = Text("PhotoName", object);
    page->description = Text("Description", object);
    auto* rect = page->description->gameObject().AddComponent<engine::RectTransform>();
    // The size and position of the scene's own layout. The tests for wide screens measure the
    // change against these values, and the page keeps a copy of them.
    rect->sizeDelta = {600, 300};
    page->description->transform().LocalPosition({-40, -60, 0});
    page->icon = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
    page->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"walker", "", 8, 8});
    page->keyChapterName = "Journal/Walkers";
    page->keyDescription = "Journal/Walkers_Desc";
    page->keyPhotoName = "NPCs/Bloodless";
    page->number = 3;
    // Activated last, when texts, terms, icon and number are set. Note is left to the caller,
    // because it is the step under test.
    object->SetActive(true);
    return *page;
  }
  // Inside this class the plain name Text means this function, so the component type has to be
  // written as engine::Text.
  static engine::Text* Text(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
  }
  // Set by Page and owned by its game object, so it is null until Page has been called.
  NotePage* page = nullptr;
};

struct ScreenCase {
  int width;
  int height;
  glm::vec2 size;
  glm::vec3 position;
};

class NotePageScreenTest : public NotePageTest, public ::testing::WithParamInterface<ScreenCase> {};

// The wide layout starts at a ratio of exactly 2, as 2160 by 1080 shows; 1920 by 1080 is about
// 1.78 and keeps the scene's layout. On a wide screen the height goes from 300 to 220 and y from
// -60 to 10, while the width and x stay.
TEST_P(NotePageScreenTest, a_screen_twice_as_wide_as_high_lowers_and_shortens_the_description) {
  NotePage& shown = Page(GetParam().width, GetParam().height);
  shown.Note();
  EXPECT_EQ(shown.description->gameObject().GetComponent<engine::RectTransform>()->sizeDelta,
            GetParam().size);
  EXPECT_EQ(shown.description->transform().LocalPosition(), GetParam().position);
  // The kept copies hold the scene's layout even after the wide one was applied, so the original
  // values are not lost by showing a page.
  EXPECT_EQ(shown.descriptionSize, glm::vec2(600, 300));
  EXPECT_EQ(shown.descriptionPos, glm::vec3(-40, -60, 0));
}

const ScreenCase kScreens[] = {
    {2160, 1080, {600, 220}, {-40, 10, 0}},
    {2400, 1080, {600, 220}, {-40, 10, 0}},
    {1920, 1080, {600, 300}, {-40, -60, 0}},
    {1024, 768, {600, 300}, {-40, -60, 0}},
};
INSTANTIATE_TEST_SUITE_P(Screens, NotePageScreenTest, ::testing::ValuesIn(kScreens),
                         CaseNames([](const ScreenCase& c) {
                           return std::to_string(c.width) + "x" + std::to_string(c.height);
                         }));

TEST_F(NotePageTest, the_page_shows_translations_or_the_terms_themselves) {
  // The table is loaded before the page is shown and leaves out Walkers_Desc on purpose for the
  // fallback. A term such as Journal/Walkers is the group name, a slash and the key within it.
  ASSERT_TRUE(services.Get().Localisation().LoadTable(
      "English",
      R"({"Journal": {"Walkers": "Walkers", "Chapter": "Chapter"}, "NPCs": {"Bloodless": "Bloodless"}})"));
  NotePage& shown = Page(1920, 1080);
  shown.Note();
  EXPECT_EQ(shown.chapterName->text, "Walkers");
  EXPECT_EQ(shown.description->text, "Journal/Walkers_Desc") << "no translation: the term";
  EXPECT_EQ(shown.photoName->text, "Bloodless");
  EXPECT_EQ(shown.chapterNumber->text, "Chapter 3");
  EXPECT_EQ(shown.icon->sprite, shown.sprite);
}

// No table is loaded here. The chapter name falls back to its term, but the chapter line drops the
// missing word and keeps the blank, so the text starts with a space.
TEST_F(NotePageTest, without_a_chapter_translation_the_chapter_line_is_a_blank_and_the_number) {
  NotePage& shown = Page(1920, 1080);
  shown.Note();
  EXPECT_EQ(shown.chapterNumber->text, " 3");
  EXPECT_EQ(shown.chapterName->text, "Journal/Walkers");
}

}  // namespace
}  // namespace vorlane::testing
