// The word terminal on a small terminal built in code (start, puzzle and success screens, twelve
// lines, the door, a portal): the deal, three wrong picks and the 121 s lockout, the right pick
// (door, success screen, portal; the radio's code word in "bunker_01"), closing and showing it
// again, the door toggle, and the terminals that cannot deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "characters/Spawners/SpawnController.h"
#include "characters/Spawners/ZombieSpawnPortal.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Outline.h"
#include "hud/Status.h"
#include "hud/screen/CanvasSelector.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/DoorPCLock.h"
#include "locations/machines/PCLockController.h"
#include "platform/Services.h"
#include "quests/RadioMessage.h"
#include "quests/WarningWindowView.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

using std::chrono::seconds;

// Drives the word terminal through a hand-built copy of its screens, where each part can be
// inspected. Build wires terminal, door, portal and warning panel together behind a hidden canvas;
// Show uses the door to bring it up, OpenPuzzle goes on to the word screen, and Hide saves and
// closes it. Two clocks matter: frames drive typing, waits and the lockout on screen, while the
// fake platform clock stands for the time away between Hide and Show. Right and Wrong pick lines
// by the terminal's own index, since the deal is random.
class PCLockControllerTest : public vorlane::testing::EngineFixture {
 protected:
  PCLockControllerTest() {
    const auto content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    platform::Current().Localisation().CurrentLanguage("English");
    // A bare object with a tag stands in for the zombie, so the portal's spawns can be counted
    // without loading a real one.
    engine.Templates().Register("Zombies/Walker", [](engine::GameObject& root) { root.Tag("Enemy"); });
  }

  // The terminal's canvas (hidden), its screens, `lines` word lines and the door it opens.
  void Build(size_t lines = 12) {
    engine::GameObject* point = engine.CreateObject("SpawnPoint");
    auto* spawner = point->AddComponent<SpawnController>();
    SpawnSettings rule;
    rule.Object = "Walker";
    rule.Type = "Zombies";
    // Equal limits take the chance out of the spawn: the portal always lets out two walkers.
    rule.enemyCountMin = 2;
    rule.enemyCountMax = 2;
    SpawnSettingsDifficulty list;
    list.spawnSettingsArray = {rule};
    spawner->SpawnSettingsDifficultyArray = {list};
    portal = engine.CreateObject("Portal");
    portal->AddComponent<ZombieSpawnPortal>()->SpawnPoint = point;

    canvas = engine.CreateObject("TerminalCanvas");
    // The terminal deals when it is first shown, so the canvas stays hidden until Show. Tests use
    // the time between to change the word list.
    canvas->SetActive(false);
    canvas->AddComponent<CanvasSelector>();
    engine::GameObject* root = engine.CreateObject("Terminal", canvas);
    terminal = root->AddComponent<PCLockController>();
    for (int screen = 0; screen < 3; ++screen) {
      engine::GameObject* window = engine.CreateObject("Screen" + std::to_string(screen), root);
      // Only the start screen is active, which is where a fresh terminal begins.
      window->SetActive(screen == 0);
      terminal->Windows.emplace_back(window);
    }
    engine::GameObject* words = engine.CreateObject("Words", terminal->Windows[1].Get());
    for (size_t i = 0; i < lines; ++i) {
      engine::GameObject* line = engine.CreateObject("Line" + std::to_string(i), words);
      line->AddComponent<engine::Text>();
      line->AddComponent<engine::Button>();
      // Green with zero alpha: the outline is there but invisible, and a highlight has to change
      // the alpha alone.
      line->AddComponent<engine::Outline>()->effectColor = {0, 1, 0, 0};
    }
    terminal->WordContainer = words;
    terminal->accessMessage =
        engine.CreateObject("Access", terminal->Windows[1].Get())->AddComponent<engine::Text>();
    terminal->HintMessage =
        engine.CreateObject("Hint", terminal->Windows[1].Get())->AddComponent<engine::Text>();
    terminal->HintMessage->text = "Find the code word";
    engine::GameObject* success = terminal->Windows[2].Get();
    // This text is created before the toggle's empty one, and oneUseText is later expected to hold
    // the two in that order.
    engine.CreateObject("Granted", success)->AddComponent<engine::Text>()->text = "Door control unlocked";
    auto* panel = engine.CreateObject("Warning", success)->AddComponent<WarningWindowView>();
    panel->ToggleDoorText = engine.CreateObject("Toggle", &panel->gameObject())->AddComponent<engine::Text>();
    terminal->warningWindow = panel;
    terminal->BlockWindow = engine.CreateObject("Block", root);
    terminal->PortalObject = portal;

    door = engine.CreateObject("TerminalDoor")->AddComponent<DoorPCLock>();
    // Door and terminal point at each other: the door shows the canvas, and the terminal opens the
    // door.
    door->PCLockWindow = canvas;
    terminal->Door = door;
  }
  // Quarter-second frames keep every clock an exact binary fraction, so a wait of 1 s is four
  // frames.
  void Show() {
    door->ApplyIteraction();
    Frames(1, 0.25f);
  }
  // The puzzle screen, once everything on it has been typed.
  void OpenPuzzle() {
    Show();
    terminal->ShowNextWindow();
    // Six seconds cover the typing of all lines; before that the access line is empty or
    // incomplete.
    Play(6);
  }
  // CloseTime stores the window, the attempts, the lockout's time and the moment of closing, which
  // the next Show reads back. Hiding the canvas without it would leave nothing to count on from.
  void Hide() {
    terminal->CloseTime();
    canvas->SetActive(false);
  }
  engine::GameObject* Right() const {
    return terminal->wordsForSelection[static_cast<size_t>(terminal->rightWorldIndex)].Get();
  }
  engine::GameObject* Wrong() const {
    // The next of the eight lines, wrapping round: with the right word at 7 it gives 0. It can
    // never be the right one, and repeated calls give the same line, so three wrong picks press
    // one line three times.
    return terminal->wordsForSelection[static_cast<size_t>((terminal->rightWorldIndex + 1) % 8)].Get();
  }
  std::string Access() const { return terminal->accessMessage->text; }
  int Screen() const {
    for (size_t i = 0; i < terminal->Windows.size(); ++i) {
      // Looks at each screen's own flag, so it still answers while the canvas is hidden; -1 means
      // that no screen is active.
      if (terminal->Windows[i]->ActiveSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  // Plays `secondsOfPlay` at quarter-second frames, noting each new text of the access line.
  std::vector<std::string> Play(float secondsOfPlay) {
    std::vector<std::string> shown;
    // Four frames make a second, so Play(121.5f) runs 486.
    for (int i = 0; i < static_cast<int>(secondsOfPlay * 4); ++i) {
      Frames(1, 0.25f);
      // Only changes are noted, so a text that stands for several frames appears once, and one
      // that comes back later appears again.
      if (shown.empty() || shown.back() != Access()) shown.push_back(Access());
    }
    return shown;
  }
  static size_t Walkers() {
    size_t n = 0;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy"))
      n += o->Name() == "Walker(Clone)";
    return n;
  }
  // The words come in the order of wordsForSelection, not from top to bottom, and are read from
  // the lines themselves, so they are whole only when nothing is being typed.
  std::vector<std::string> DealtWords() const {
    std::vector<std::string> words;
    for (const auto& word : terminal->wordsForSelection)
      words.push_back(word->GetComponent<engine::Text>()->text);
    return words;
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* portal = nullptr;
  PCLockController* terminal = nullptr;
  DoorPCLock* door = nullptr;
};

TEST_F(PCLockControllerTest, a_new_terminal_holds_the_radios_32_words_in_its_order) {
  Build();
  Show();
  const std::vector<std::string> words = RadioMessage::Words();
  // The two lists must agree in order as well as content, since the radio and the terminal have to
  // speak of the same words.
  EXPECT_EQ(terminal->intiWords, words);
  ASSERT_EQ(words.size(), 32u);
  std::vector<size_t> lengths;
  for (const std::string& word : words) {
    lengths.push_back(word.size());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << word;
  }
  // The three counts add up to 32, so no word has any other length.
  EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 6u), 9);
  EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 7u), 11);
  EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 8u), 12);
}

TEST_F(PCLockControllerTest, showing_it_deals_eight_words_between_noise_never_on_the_first_or_last_line) {
  Build();
  Show();
  EXPECT_EQ(Screen(), 0);
  EXPECT_TRUE(terminal->isInit);
  EXPECT_EQ(Access(), "Attempts left: 3");
  ASSERT_EQ(terminal->enterText.size(), 12u);
  std::vector<std::string> words = DealtWords();
  // Sorting brings equal words together; std::unique then returns the end only if there were none.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(std::unique(words.begin(), words.end()), words.end()) << "eight different words";
  for (size_t i = 0; i < terminal->enterText.size(); ++i) {
    engine::GameObject* line = &terminal->enterText[i]->gameObject();
    const bool holdsWord =
        std::find(terminal->wordsForSelection.begin(), terminal->wordsForSelection.end(),
                  engine::Ref<engine::GameObject>(line)) != terminal->wordsForSelection.end();
    EXPECT_EQ(line->GetComponent<engine::Button>()->Interactable(), holdsWord) << "line " << i;
    // With twelve lines, ten are left for the eight words, so two of the inner lines hold noise as
    // well.
    if (i == 0 || i == 11) {
      EXPECT_FALSE(holdsWord) << "line " << i;
    }
    if (holdsWord) continue;
    const std::string& noise = terminal->enterText[i]->text;
    EXPECT_EQ(noise.size(), PCLockController::kNoiseLength) << "line " << i;
    EXPECT_EQ(noise.find_first_not_of("@#$%A"), std::string::npos) << noise;
  }
}

// Moving on to the puzzle screen clears its texts and types them out again. At the end they must
// be back in full and isPrint cleared.
TEST_F(PCLockControllerTest, the_puzzle_screen_types_its_lines_and_the_attempts) {
  Build();
  Show();
  terminal->ShowNextWindow();
  EXPECT_EQ(Screen(), 1);
  EXPECT_EQ(Access(), "") << "typing starts empty";
  Play(6);
  EXPECT_EQ(Access(), "Attempts left: 3");
  EXPECT_EQ(terminal->HintMessage->text, "Find the code word");
  EXPECT_EQ(DealtWords().size(), 8u);
  EXPECT_EQ(terminal->enterText[0]->text.size(), PCLockController::kNoiseLength);
  EXPECT_FALSE(terminal->isPrint);
}

TEST_F(PCLockControllerTest, three_wrong_picks_lock_it_for_121_seconds_and_then_deal_again_with_3_attempts) {
  Build();
  OpenPuzzle();
  const int32_t rightIndex = terminal->rightWorldIndex;
  const std::vector<std::string> before = DealtWords();
  terminal->CheckAnswer(Wrong());
  EXPECT_EQ(Access(), "Attempts left: 2");
  terminal->CheckAnswer(Wrong());
  EXPECT_EQ(Access(), "Attempts left: 1");
  terminal->CheckAnswer(Wrong());
  EXPECT_EQ(Access(), "Terminal locked. Next try in 02:00");
  // The third wrong pick starts the lockout and leaves the count at 1, not 0; it goes back to 3
  // when the lockout ends.
  EXPECT_EQ(terminal->attemptCount, 1);

  terminal->CheckAnswer(Right());
  EXPECT_FALSE(door->IsOpen()) << "picks are ignored during the lockout";

  // The lockout takes 121 s, because 02:00 and 00:00 both stand for a second; the extra half
  // second lets the new attempts text appear.
  std::vector<std::string> shown = Play(121.5f);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], "Terminal locked. Next try in 00:00");
  EXPECT_EQ(shown.back(), "Attempts left: 3");
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const std::string& s) { return s.starts_with("Terminal locked"); }),
            121)
      << "02:00 to 00:00, one a second";
  EXPECT_EQ(terminal->attemptCount, 3);
  // The lockout deals new words but keeps the index, so Right still finds the right line
  // afterwards.
  EXPECT_EQ(terminal->rightWorldIndex, rightIndex) << "the right word keeps its place";
  EXPECT_NE(DealtWords(), before) << "eight new words";
  EXPECT_FALSE(terminal->timerRoutine.has_value());

  terminal->CheckAnswer(Right());
  EXPECT_TRUE(door->IsOpen());
}

// The pick acts in two steps: the door opens and the access line changes at once, the success
// screen and the portal follow after a wait.
TEST_F(PCLockControllerTest,
       a_right_pick_opens_the_door_then_shows_the_success_screen_and_powers_the_portal) {
  Build();
  OpenPuzzle();
  terminal->CheckAnswer(Right());
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(Access(), "Access granted");
  // At 60 frames a second, 110 frames are about 1.8 s and 125 about 2.1 s, so the two checks close
  // in on a wait of 2 s from both sides.
  Frames(110);
  EXPECT_EQ(Screen(), 1);
  EXPECT_EQ(Walkers(), 0u);
  Frames(15);
  EXPECT_EQ(Screen(), 2);
  EXPECT_EQ(Walkers(), 2u);
  EXPECT_EQ(terminal->oneUseText, (std::vector<std::string>{"Door control unlocked", ""}));
  EXPECT_FALSE(PlayerPrefsX::GetBool(PCLockController::kBunkerOpenKey)) << "only in the bunker";

  Hide();
  // Far beyond the 120 s after which an unsolved terminal starts over; a solved one must not go
  // back.
  services.Clock().Advance(seconds(500));
  Show();
  EXPECT_EQ(Screen(), 2) << "the success screen stays once reached";
  terminal->ShowNextWindow();
  EXPECT_FALSE(canvas->ActiveSelf()) << "the last screen closes the terminal";
}

TEST_F(PCLockControllerTest, a_pick_highlights_the_lines_outline_for_a_second) {
  Build();
  OpenPuzzle();
  // Wrong gives the same line again below, so this is the outline of the line that gets picked.
  auto* outline = Wrong()->GetComponent<engine::Outline>();
  Frames(1, 1.0f / 30);
  terminal->CheckAnswer(Wrong());
  // 14 frames of 1/30 s are about 0.47 s, when the highlight is near its peak; 24 frames, 0.8 s,
  // find it fading, and 34 frames, 1.13 s, find it gone.
  Frames(14, 1.0f / 30);
  EXPECT_NEAR(outline->effectColor.a, 1.0f, 0.1f);
  Frames(10, 1.0f / 30);
  EXPECT_GT(outline->effectColor.a, 0.0f);
  EXPECT_LT(outline->effectColor.a, 1.0f);
  Frames(10, 1.0f / 30);
  EXPECT_EQ(outline->effectColor.a, 0.0f);
  EXPECT_EQ(outline->effectColor.g, 1.0f) << "only the alpha changes";
}

TEST_F(PCLockControllerTest, closed_during_the_lockout_and_shown_30_s_later_it_counts_on_from_there) {
  Build();
  OpenPuzzle();
  for (int i = 0; i < 3; ++i) terminal->CheckAnswer(Wrong());
  Play(10);
  EXPECT_EQ(Access(), "Terminal locked. Next try in 01:50");
  Hide();
  // The screen shows 01:50, which is 110 s, but the counter has already gone one further when it
  // is saved. After 30 s away 109 becomes 79, shown as 01:19.
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Time"), 109);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("AttemtCount"), 1);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("CurrentWindow"), 1);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("CloseTime"), terminal->closeTime);

  services.Clock().Advance(seconds(30));
  Show();
  EXPECT_EQ(Screen(), 1);
  EXPECT_EQ(Access(), "Terminal locked. Next try in 01:19");
  terminal->CheckAnswer(Right());
  EXPECT_FALSE(door->IsOpen()) << "the resumed lockout refuses picks too";
  // From 01:19 down to 00:00 there are 80 seconds to show, so 81 s reach the end of the lockout.
  const std::vector<std::string> shown = Play(81);
  EXPECT_EQ(shown.back(), "Attempts left: 3");
}

TEST_F(PCLockControllerTest, shown_more_than_120_s_after_closing_it_starts_over_with_the_same_words) {
  Build();
  OpenPuzzle();
  for (int i = 0; i < 3; ++i) terminal->CheckAnswer(Wrong());
  Play(5);
  const std::vector<std::string> dealt = DealtWords();
  Hide();
  // One second past the limit of 120. The lockout is dropped although its saved time had not run
  // out by play alone, and attempts, time and screen return to their starting values.
  services.Clock().Advance(seconds(121));
  Show();
  EXPECT_EQ(Screen(), 0);
  EXPECT_EQ(terminal->attemptCount, 3);
  EXPECT_EQ(terminal->time, terminal->RefreshTime);
  EXPECT_FALSE(terminal->BlockWindow->ActiveSelf());
  EXPECT_EQ(Access(), "Attempts left: 3");
  // Only the lockout's end deals new words; starting over keeps those on the lines.
  EXPECT_EQ(DealtWords(), dealt);
  terminal->ShowNextWindow();
  Play(6);
  terminal->CheckAnswer(Wrong());
  EXPECT_EQ(Access(), "Attempts left: 2") << "a fresh count, no lockout";
}

TEST_F(PCLockControllerTest, pressing_the_door_toggle_twice_quickly_toggles_the_door_once) {
  Build();
  OpenPuzzle();
  terminal->CheckAnswer(Right());
  Frames(130);
  ASSERT_TRUE(door->IsOpen());
  Play(2);
  terminal->ToggleDoorOnClick();
  // The first press sets isPrint while the new caption is typed, and this one is refused because
  // of it. Without that guard it would open the door again and the check below would fail.
  terminal->ToggleDoorOnClick();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_TRUE(terminal->isPrint);
  Play(5);
  EXPECT_FALSE(terminal->isPrint);
  EXPECT_EQ(terminal->warningWindow->ToggleDoorText->text, "Open the door");
  terminal->ToggleDoorOnClick();
  EXPECT_TRUE(door->IsOpen());
}

// ---- "bunker_01": the radio's code word

class PCLockControllerBunkerTest : public PCLockControllerTest {
 protected:
  // Builds the terminal inside a scene named "bunker_01", the name that turns the code word on,
  // with a HUD that has a radio or lacks one. The prefs with the code word have to be set before
  // the terminal is shown.
  void LoadBunker(bool withRadio) {
    engine.Scenes().Register("bunker_01", [this, withRadio](engine::Engine& e) {
      auto* hud = e.CreateObject("Canvas")->AddComponent<Status>();
      if (withRadio) hud->radioMessage = hud->gameObject().AddComponent<RadioMessage>();
      Build();
    });
    ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
    Frames(1);
  }
};

TEST_F(PCLockControllerBunkerTest, the_radios_code_word_is_the_right_word_and_opens_the_bunker_once) {
  GP_PlayerPrefs::SetString(RadioMessage::KEY_KEYWORD_IN_BUNKER, "Voltage");
  // The word was stored with an earlier date than the current one and is still accepted.
  GP_PlayerPrefs::SetInt(RadioMessage::KEY_KEYWORD_IN_BUNKER_DAT, GameManager::CurrentDate() - 100);
  LoadBunker(true);
  Show();
  EXPECT_EQ(Right()->GetComponent<engine::Text>()->text, "Voltage");
  std::vector<std::string> words = DealtWords();
  // The code word is left out of the draw and then put on the right line, so it cannot turn up
  // twice.
  EXPECT_EQ(std::count(words.begin(), words.end(), "Voltage"), 1) << "the code word once";
  terminal->ShowNextWindow();
  Play(6);
  terminal->CheckAnswer(Right());
  EXPECT_TRUE(door->IsOpen());
  // The key is set by the right pick in this scene; the same pick elsewhere leaves it false.
  EXPECT_TRUE(PlayerPrefsX::GetBool(PCLockController::kBunkerOpenKey));
}

// Without a radio there is no code word to ask for, and the terminal must fall back on its own
// draw instead of failing.
TEST_F(PCLockControllerBunkerTest, without_a_radio_on_the_hud_the_drawn_word_is_right) {
  LoadBunker(false);
  Show();
  ASSERT_TRUE(terminal->isInit);
  terminal->ShowNextWindow();
  Play(6);
  terminal->CheckAnswer(Right());
  EXPECT_TRUE(door->IsOpen());
}

// ---- Terminals that cannot deal

struct Refusal {
  std::string what;
  size_t lines;
  size_t words;
  // Part of the expected log line; it is searched for and need not be the whole message.
  std::string logged;
};

// Runs the same refusal check for each case in the list below, on top of the ordinary terminal
// fixture.
class PCLockControllerRefusalTest : public PCLockControllerTest,
                                    public ::testing::WithParamInterface<Refusal> {};

TEST_P(PCLockControllerRefusalTest, a_terminal_that_cannot_deal_logs_and_stays_on_its_start_screen) {
  const Refusal& c = GetParam();
  Build(c.lines);
  // Filled in while the canvas is hidden. The terminal keeps a list that already has words when it
  // starts, so the shortened one is what it tries to deal from.
  terminal->intiWords = RadioMessage::Words();
  terminal->intiWords.resize(c.words);
  Show();
  EXPECT_FALSE(terminal->isInit);
  EXPECT_TRUE(services.LogLines().Contains(c.logged));
  // A terminal without a deal has no puzzle to show, so the way to the next screen stays closed.
  terminal->ShowNextWindow();
  EXPECT_EQ(Screen(), 0);
}

// Each case is one short of a single limit and has plenty of the other. Ten lines are eight for
// words plus the first and last; nine words are the eight to deal plus the last, which is never
// drawn.
INSTANTIATE_TEST_SUITE_P(Cases, PCLockControllerRefusalTest,
                         ::testing::Values(Refusal{"nine_lines", 9, 32, "has 9 lines; it needs 10"},
                                           Refusal{"eight_words", 12, 8, "has 8 words to deal; it needs 9"}),
                         vorlane::testing::CaseNames([](const Refusal& c) { return c.what; }));

// The smallest terminal that still deals: all eight inner lines hold words, and the draw can take
// just the first eight of the nine.
TEST_F(PCLockControllerTest, ten_lines_and_nine_words_are_enough) {
  Build(10);
  terminal->intiWords = RadioMessage::Words();
  terminal->intiWords.resize(9);
  Show();
  EXPECT_TRUE(terminal->isInit);
  std::vector<std::string> words = DealtWords();
  EXPECT_EQ(std::count(words.begin(), words.end(), terminal->intiWords.back()), 0)
      << "the last is never drawn";
}

TEST_F(PCLockControllerBunkerTest, in_the_bunker_nine_words_with_the_code_word_among_them_are_too_few) {
  GP_PlayerPrefs::SetString(RadioMessage::KEY_KEYWORD_IN_BUNKER, "Signal");
  GP_PlayerPrefs::SetInt(RadioMessage::KEY_KEYWORD_IN_BUNKER_DAT, GameManager::CurrentDate());
  // The scene is set up here and not by LoadBunker, because the word list has to be cut as part of
  // the build.
  engine.Scenes().Register("bunker_01", [this](engine::Engine& e) {
    auto* hud = e.CreateObject("Canvas")->AddComponent<Status>();
    hud->radioMessage = hud->gameObject().AddComponent<RadioMessage>();
    Build();
    terminal->intiWords = RadioMessage::Words();
    terminal->intiWords.resize(9);
  });
  ASSERT_TRUE(engine.Scenes().LoadScene("bunker_01"));
  Frames(1);
  Show();
  EXPECT_FALSE(terminal->isInit);
  // Nine words would be enough elsewhere, but the code word is taken out before the count, which
  // leaves eight.
  EXPECT_TRUE(services.LogLines().Contains("has 8 words to deal; it needs 9"));
}

}  // namespace
