// The HUD's pop-up queues drained through their pools, and the hero-state line: hungry and
// thirsty lines, quest messages and what holds the line back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/FloatingTextMy.h"
#include "hud/Status.h"
#include "inventory/windows/UIWindow.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// Feeds messages into the HUD's queues and steps game time to see what leaves them, when and in
// what order. The fixture wires a Status by hand; the tests queue entries through its Add and Stat
// calls or straight into its lists, then let Frames move them into pooled rows or the hero line.
// Rows wait for a free place in their pool, while the hero line shows one entry until its timer
// runs out. The step of 0.05 s is fine enough to check gaps of 0.5 s and 1 s. Zombie messages are
// spaced by the platform clock instead, which their test advances itself.
constexpr float kMessageFrame = 0.05f;

class StatusMessagesTest : public EngineFixture {
 protected:
  // The manager comes before the HUD, and the HUD is added to an inactive canvas, so that it wakes
  // with its templates, roots, texts and sprites already in place. Its pools are copied from those
  // templates, so a field filled after the canvas is switched on could come too late.
  StatusMessagesTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* canvas = engine.CreateObject("Canvas");
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    hud->AddItemInfoTemplate = Row(canvas, "ItemRow", 6);
    hud->AddItemInfoRoot = engine.CreateObject("ItemRows", canvas);
    hud->EXPInfoTemplate = Row(canvas, "ExpRow", 2);
    hud->EXPInfoRoot = engine.CreateObject("ExpRows", canvas);
    auto* line = engine.CreateObject("HeroLine", canvas);
    // The line's background. The HUD reaches it as the parent of StateHeroText and makes it
    // transparent when the line is reset, so the text has to stay a direct child of this object.
    line->AddComponent<engine::Image>();
    hud->StateHeroText = engine.CreateObject("Text", line)->AddComponent<engine::Text>();
    hud->StateHeroIcon = engine.CreateObject("Icon", line)->AddComponent<engine::Image>();
    hud->QuestMessageText = engine.CreateObject("Quest", canvas)->AddComponent<engine::Text>();
    hud->SpriteHeroHungry = std::make_shared<engine::Sprite>();
    hud->SpriteHeroThirsty = std::make_shared<engine::Sprite>();
    canvas->SetActive(true);
    Frames(1, kMessageFrame);  // the manager's start loads the stored numbers
    // Both levels are set after that first frame, because the loaded numbers would replace them.
    // 100 is well above the limit of 20, so a test starts neither hungry nor thirsty and finds in
    // the queue just what it put there.
    manager->hunger(100);
    manager->water(100);
  }

  // A hidden row template that hides itself `delay` seconds after it shows.
  engine::GameObject* Row(engine::GameObject* parent, const std::string& name, float delay) {
    // The row is made inactive before its component is added, so the template's own delay does not
    // start to run. The delay differs by pool: 6 s for items and 2 s for experience, and the tests
    // below count on both.
    auto* row = engine.CreateObject(name, parent);
    row->SetActive(false);
    auto* text = row->AddComponent<FloatingTextMy>();
    text->damageText = row->AddComponent<engine::Text>();
    text->delay = delay;
    return row;
  }

  // Gives the texts of the visible rows in pool order, which is not the order in which they
  // appeared: a row that is used again keeps its place in the pool.
  static std::vector<std::string> Shown(const std::vector<engine::Ref<FloatingTextMy>>& pool) {
    std::vector<std::string> texts;
    for (const auto& row : pool)
      if (row->gameObject().ActiveSelf()) texts.push_back(row->damageText->text);
    return texts;
  }

  // Members are built before the constructor body runs, so the platform services are in place when
  // the first component is created.
  platform::fakes::PlatformTestServices services;
  // Plain pointers to components that belong to the engine's objects; the fixture does not delete
  // them.
  GameManager* manager = nullptr;
  Status* hud = nullptr;
};

TEST_F(StatusMessagesTest, each_pool_holds_ten_hidden_rows_under_its_root) {
  ASSERT_EQ(hud->ItemInfoShowPool.size(), Status::kPoolSize);
  ASSERT_EQ(hud->EXPInfoShowPool.size(), Status::kPoolSize);
  for (const auto& row : hud->ItemInfoShowPool) {
    EXPECT_FALSE(row->gameObject().ActiveSelf());
    EXPECT_EQ(row->gameObject().Parent(), hud->AddItemInfoRoot.Get());
  }
  // A further call has to leave the pool alone. A second build would give twenty rows, and the
  // eleventh message in the next test would no longer have to wait.
  hud->CreateItemInfoShowPool();
  EXPECT_EQ(hud->ItemInfoShowPool.size(), Status::kPoolSize) << "built once";
}

TEST_F(StatusMessagesTest,
       eleven_pick_ups_in_one_frame_show_half_a_second_apart_and_the_eleventh_waits_for_a_row) {
  // One more message than the pool has rows, so the last one can be shown only in a row that has
  // been used before.
  for (int i = 1; i <= 11; ++i) hud->AddItemInfo("Pine log " + std::to_string(i), 2);
  // When each entry left the queue, in seconds of game time.
  std::vector<float> shownAt;
  float now = 0;
  std::size_t waiting = hud->AddItemInfoList.size();
  // The bound of 10 s ends the loop if the queue stops moving. One time is noted for a frame in
  // which the queue shrinks, however many entries left it, so eleven times for eleven messages
  // also prove that no two left together.
  while (!hud->AddItemInfoList.empty() && now < 10) {
    Frames(1, kMessageFrame);
    now += kMessageFrame;
    if (hud->AddItemInfoList.size() < waiting) shownAt.push_back(now);
    waiting = hud->AddItemInfoList.size();
    EXPECT_LE(Shown(hud->ItemInfoShowPool).size(), Status::kPoolSize);
  }
  ASSERT_EQ(shownAt.size(), 11u);
  EXPECT_NEAR(shownAt[0], kMessageFrame, 1e-4) << "the first in the frame it came";
  for (std::size_t i = 1; i < 10; ++i) {
    EXPECT_GE(shownAt[i] - shownAt[i - 1], 0.5f - 1e-4) << "row " << i + 1;
    // The wait ends on a frame boundary, so a gap may run up to one frame over: between 0.5 and
    // 0.55 s. The small extra term absorbs the rounding of the summed frame times.
    EXPECT_LE(shownAt[i] - shownAt[i - 1], 0.5f + kMessageFrame + 1e-4) << "row " << i + 1;
  }
  // Its turn came after 0.5 s more, but all ten rows showed until the first hid itself (6 s).
  EXPECT_GE(shownAt[10] - shownAt[0], 6 - 1e-4);
  // The tenth row appears 4.5 to 5 s after the first, so the eleventh message would be due by
  // about 5.5 s, but the first row is visible until 6 s. Two frames are allowed: one for the row
  // to hide and one for the HUD to find it free.
  EXPECT_LE(shownAt[10] - shownAt[0], 6 + 2 * kMessageFrame);
  const std::vector<std::string> shown = Shown(hud->ItemInfoShowPool);
  // The loop ended in the frame that showed the eleventh message. The second row came at least 0.5
  // s after the first and has not reached its own 6 s, so ten rows are visible again.
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown.front(), "+2 Pine log 11") << "in the row the first one freed";
}

TEST_F(StatusMessagesTest,
       an_experience_gain_long_after_the_last_shows_at_once_and_two_in_a_frame_show_a_second_apart) {
  hud->AddExpInfo(15);
  Frames(1, kMessageFrame);
  EXPECT_EQ(Shown(hud->EXPInfoShowPool), std::vector<std::string>{"+15 EXP"});
  Frames(100, kMessageFrame);  // 5 s: the row has hidden itself, the timer ran below 0
  EXPECT_TRUE(Shown(hud->EXPInfoShowPool).empty());
  // Two gains in one frame: the first finds the timer run out and shows at once, the second has to
  // wait for the second that the first one starts.
  hud->AddExpInfo(20);
  hud->AddExpInfo(30);
  Frames(1, kMessageFrame);
  EXPECT_EQ(Shown(hud->EXPInfoShowPool), std::vector<std::string>{"+20 EXP"}) << "in the frame it came";
  // About 0.9 s pass and the second gain is still queued. Three more frames, 0.15 s, carry the
  // time past one second. The first row lives for 2 s, so both are then visible.
  Frames(static_cast<int>(0.9f / kMessageFrame), kMessageFrame);
  EXPECT_EQ(hud->EXPInfoList.size(), 1u);
  Frames(3, kMessageFrame);
  EXPECT_EQ(Shown(hud->EXPInfoShowPool).size(), 2u);
}

TEST_F(StatusMessagesTest, messages_keep_their_text_and_rows_keep_the_colour_of_their_template) {
  hud->AddMessage("Tool broken");
  Frames(1, kMessageFrame);
  // The first message of a fresh HUD lands in the first row of the pool, so the front row is the
  // one to read.
  FloatingTextMy& row = *hud->ItemInfoShowPool.front();
  EXPECT_EQ(row.damageText->text, "Tool broken");
  EXPECT_EQ(row.damageText->color, glm::vec4(1, 1, 1, 1)) << "the HUD sets no colour";
}

// One level for one of the two stats, and whether it should put a line in the queue. The limit of
// 20 belongs to the low side: 20 queues the line, 20.1 does not.
struct LevelCase {
  const char* what;
  bool water;  // the thirsty rule rather than the hungry one
  float level;
  bool queued;
};

class StatusHeroStateLevelTest : public StatusMessagesTest,
                                 public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StatusHeroStateLevelTest, a_low_level_queues_its_line_once_and_a_higher_one_removes_it) {
  const LevelCase& c = GetParam();
  const StateHeroEnum state = c.water ? StateHeroEnum::Thirsty : StateHeroEnum::Hungry;
  // Sets the level first and then calls the HUD's handler by hand. The handler gets a null stat,
  // so the level it judges has to come from the manager; calling it before the change would judge
  // the old value.
  auto change = [&](float level) {
    if (c.water) {
      manager->water(level);
      hud->StatWaterChanged(nullptr);
    } else {
      manager->hunger(level);
      hud->StatHungerChanged(nullptr);
    }
  };
  change(c.level);
  // The same level is reported twice, as happens when a stat changes again while it is still low.
  // The second report must not add a second line.
  change(c.level);
  const std::size_t count = std::count_if(hud->StateHeroList.begin(), hud->StateHeroList.end(),
                                          [&](const StateHero& e) { return e.state == state; });
  EXPECT_EQ(count, c.queued ? 1u : 0u);
  if (c.queued) {
    // The other stat is still at 100 from the fixture, so the entry at the front can only be the
    // one under test.
    EXPECT_EQ(hud->StateHeroList.front().text, c.water ? "Maybe a little water?" : "Can arrange snack ? ")
        << "the English fallback without a translation";
  }
  // Just above the limit. For the cases that queued nothing this checks that removing a line that
  // is not there leaves the queue empty.
  change(20.5f);
  EXPECT_TRUE(hud->StateHeroList.empty());
}

// Each stat is tried at the limit, below it and just above it.
const LevelCase kLevels[] = {
    {"hunger 20 is hungry", false, 20, true},    {"hunger 0 is hungry", false, 0, true},
    {"hunger 20.1 is not", false, 20.1f, false}, {"water 20 is thirsty", true, 20, true},
    {"water 5 is thirsty", true, 5, true},       {"water 21 is not", true, 21, false},
};
INSTANTIATE_TEST_SUITE_P(Levels, StatusHeroStateLevelTest, ::testing::ValuesIn(kLevels),
                         CaseNames([](const LevelCase& c) { return c.what; }));

TEST_F(StatusMessagesTest, a_hungry_line_shows_its_icon_and_text_for_sixty_seconds) {
  // Hunger is reported first, so its line stands first in the queue and the thirsty one has to
  // wait for the whole of its time.
  manager->hunger(10);
  hud->StatHungerChanged(nullptr);
  manager->water(10);
  hud->StatWaterChanged(nullptr);
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->StateHeroText->text, "Can arrange snack ? ");
  EXPECT_EQ(hud->StateHeroIcon->sprite, hud->SpriteHeroHungry);
  EXPECT_FLOAT_EQ(hud->StateHeroTimer, 60);
  // 59.5 s after the line appeared it is still there. The next step adds 1 s, which makes 60.5 s,
  // and the thirsty line has taken over.
  Frames(static_cast<int>(59.5f / kMessageFrame), kMessageFrame);
  EXPECT_EQ(hud->StateHeroIcon->sprite, hud->SpriteHeroHungry) << "the thirsty line waits its turn";
  Frames(static_cast<int>(1 / kMessageFrame), kMessageFrame);
  EXPECT_EQ(hud->StateHeroText->text, "Maybe a little water?");
  EXPECT_EQ(hud->StateHeroIcon->sprite, hud->SpriteHeroThirsty);
}

TEST_F(StatusMessagesTest,
       a_hungry_entry_whose_turn_comes_after_eating_is_dropped_and_the_next_shows_a_frame_later) {
  manager->hunger(10);
  hud->StatHungerChanged(nullptr);
  // Put into the queue directly, because AddQuestMessage would remove the hungry entry that this
  // test needs in front of it.
  hud->StateHeroList.emplace_back(StateHeroEnum::Quest, "Find the truck");
  manager->hunger(80);  // eaten, without the stat event reaching the HUD yet
  // The level is checked again when an entry's turn comes. Hunger is now 80, so the entry is
  // dropped without being shown; the drop uses up this frame, and the quest is still queued behind
  // it.
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->StateHeroText->text, "");
  EXPECT_EQ(hud->QuestMessageText->text, "");
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "Find the truck");
  EXPECT_FLOAT_EQ(hud->StateHeroTimer, Status::kQuestLineSeconds);
}

TEST_F(StatusMessagesTest,
       a_quest_message_replaces_a_queued_thirsty_line_and_an_earlier_quest_and_clears_the_line) {
  manager->water(10);
  hud->StatWaterChanged(nullptr);
  Frames(1, kMessageFrame);
  ASSERT_EQ(hud->StateHeroText->text, "Maybe a little water?");
  hud->StatWaterChanged(nullptr);  // queued again behind the one showing
  hud->AddQuestMessage("Go to the bus");
  hud->AddQuestMessage("Find the truck");
  // Both the waiting thirsty entry and the first quest are gone; one entry is left of three.
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  EXPECT_EQ(hud->StateHeroText->text, "") << "the line now shown is reset";
  EXPECT_EQ(hud->StateHeroIcon->sprite, nullptr);
  EXPECT_FLOAT_EQ(hud->StateHeroText->color.a, 0);
  EXPECT_FLOAT_EQ(hud->StateHeroIcon->color.a, 0);
  EXPECT_FLOAT_EQ(hud->StateHeroText->gameObject().Parent()->GetComponent<engine::Image>()->color.a, 0);
  // A timer at 0 lets the quest show in the very next frame. Without the reset it would wait for
  // the rest of the thirsty line's 60 s.
  EXPECT_FLOAT_EQ(hud->StateHeroTimer, 0);
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "Find the truck") << "only the newest";
  // Just under 10 s after the quest appeared its timer is still above 0. Four more frames take it
  // past 10 s and below 0.
  Frames(static_cast<int>(9.9f / kMessageFrame), kMessageFrame);
  EXPECT_TRUE(hud->StateHeroList.empty());
  EXPECT_GT(hud->StateHeroTimer, 0) << "held for 10 s";
  Frames(4, kMessageFrame);
  EXPECT_LT(hud->StateHeroTimer, 0);
}

TEST_F(StatusMessagesTest, the_line_waits_while_its_text_is_hidden_or_the_inventory_is_open) {
  auto* bag = engine.CreateObject("Inventory");
  auto* window = bag->AddComponent<Velkin::General::UI::UIWindow>();
  bag->AddComponent<Tessaro::Inventory::InventoryWindow>();
  Frames(1, kMessageFrame);  // a window hides itself at its start
  // Show has to come after the frame above, since the window's own start would hide it again.
  window->Show();
  ASSERT_TRUE(window->isVisible());
  hud->AddQuestMessage("Find the truck");
  // One second with the bag open. The message stays in the queue during that time, so it can show
  // as soon as the window closes.
  Frames(20, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "") << "nothing while the bag is open";
  window->Hide();
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "Find the truck") << "the first frame after it closes";

  // Emptied by hand, so that text found later must have been written after this point. Adding the
  // next quest resets the timer, so the hidden text is what holds it back and not the 10 s of the
  // first message.
  hud->QuestMessageText->text.clear();
  hud->StateHeroText->Enabled(false);
  hud->AddQuestMessage("Go home");
  Frames(20, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "");
  hud->StateHeroText->Enabled(true);
  Frames(1, kMessageFrame);
  EXPECT_EQ(hud->QuestMessageText->text, "Go home");
}

TEST_F(StatusMessagesTest, an_entry_of_no_kind_holds_the_line_five_seconds_and_shows_nothing) {
  // Built from a text alone, without a kind. Such an entry takes its turn and sets the timer, but
  // writes to neither the quest text nor the hero text.
  hud->StateHeroList.emplace_back("story");
  Frames(1, kMessageFrame);
  EXPECT_FLOAT_EQ(hud->StateHeroTimer, Status::kNoneLineSeconds);
  EXPECT_EQ(hud->QuestMessageText->text, "");
  EXPECT_EQ(hud->StateHeroText->text, "");
}

TEST_F(StatusMessagesTest, enemy_deaths_at_0_30_and_70_seconds_give_two_zombie_messages) {
  std::vector<std::string> shown;
  const auto death = [&](int at) {
    // The queue is emptied before each death, so an entry found afterwards comes from this call. A
    // refused message leaves the queue empty and is not noted.
    hud->StateHeroList.clear();
    hud->AddZombyMessage("Go to hell at " + std::to_string(at));
    if (!hud->StateHeroList.empty()) shown.push_back(hud->StateHeroList.back().text);
  };
  death(0);  // the first always passes: the last one counts as ten minutes before the HUD
  services.Clock().Advance(std::chrono::seconds(30));
  death(30);
  services.Clock().Advance(std::chrono::seconds(30));
  death(60);  // exactly 60 s: not more than 60
  services.Clock().Advance(std::chrono::seconds(10));
  // A refused message does not restart the wait: the death at 70 s is 10 s after the last refused
  // one but 70 s after the last one shown, which is more than 60, so it passes.
  death(70);
  EXPECT_EQ(shown, (std::vector<std::string>{"Go to hell at 0", "Go to hell at 70"}));
}

}  // namespace
}  // namespace vorlane::testing
