// The adventurer's answer to a use: a found quest item, the task window, the dialog while the
// next quest is not due; and the bench objects' tag, ranges and icons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/resources/Sprite.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/npc/CraftObject.h"
#include "locations/npc/QuestObject.h"
#include "locations/npc/TraderObject.h"
#include "platform/culture/DateTimeText.h"
#include "quests/Quest.h"
#include "quests/QuestTrigger.h"
#include "quests/TraderTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// A quest manager that answers as told and records what it opened.
class ScriptedQuest : public Quest {
 public:
  // The overrides answer from the public fields, so a case sets those before the adventurer is
  // used. -1 stands for nothing found.
  int32_t GetBlueprint() override { return found; }
  bool QuestExist() override { return exists; }
  void OpenTaskWnd() override { opened.emplace_back("task"); }
  // The key is kept after the word, so "dialog NoQuestions" can be told from the other dialog and
  // from "task".
  void OpenDialogWnd(const std::string& key) override { opened.push_back("dialog " + key); }
  int32_t found = -1;
  bool exists = false;
  std::vector<std::string> opened;
};

// What the "QuestNext" preference holds: no key at all, a time one hour back, a time one hour
// ahead, or text that does not read as a time.
enum class Next { None, Past, Future, Damaged };

// One row sets the quest's answers and the two preferences, then names the window expected. limit
// is the stored count before the use and limitAfter the count after it; they differ only where the
// time has passed, from 4 to 0.
struct AdventurerCase {
  const char* what;
  int32_t found;
  Next next;
  bool exists;
  int32_t limit;
  std::string opened;  // "" when the trade window opened instead
  int32_t limitAfter;
};

// Serves the table and also a plain test further down. GetParam has a value only in the table's
// test, so the constructor and helpers must not call it.
class QuestObjectTest : public vorlane::testing::EngineFixture,
                        public ::testing::WithParamInterface<AdventurerCase> {
 protected:
  QuestObjectTest() {
    // The quest manager sits on an object of its own and is never handed to the adventurer, which
    // has to find it in the scene.
    quest = engine.CreateObject("HUD")->AddComponent<ScriptedQuest>();
    engine::GameObject* o = engine.CreateObject("Adventurer");
    // Kept inactive until the trigger, the range child and the distance are in place, so that the
    // adventurer's start-up sees them all. If it were active from the start, the range could be
    // worked out before the distance is 2.
    o->SetActive(false);
    trigger = o->AddComponent<Tessaro::Inventory::QuestTrigger>();
    range = engine.CreateObject("Range", o)->AddComponent<Velkin::General::TriggerRangeHandler>();
    adventurer = o->AddComponent<QuestObject>();
    adventurer->MaximumInteractionDistance = 2;
    o->SetActive(true);
  }
  // Takes the time from the same fake clock the services provide and writes it in the platform's
  // own text format. A whole hour either way keeps the cases well clear of the moment itself.
  std::string At(std::chrono::hours offset) {
    return platform::culture::FormatDateTime(services.Get().Clock().LocalNow() + offset);
  }

  platform::fakes::PlatformTestServices services;
  ScriptedQuest* quest = nullptr;
  Tessaro::Inventory::QuestTrigger* trigger = nullptr;
  Velkin::General::TriggerRangeHandler* range = nullptr;
  QuestObject* adventurer = nullptr;
};

TEST_P(QuestObjectTest, the_adventurer_opens_the_window_the_quest_state_calls_for) {
  const AdventurerCase& c = GetParam();
  quest->found = c.found;
  quest->exists = c.exists;
  GP_PlayerPrefs::SetInt("QuestLimit", c.limit);
  // Next::None matches none of these three lines, so the key stays unwritten.
  if (c.next == Next::Past) GP_PlayerPrefs::SetString("QuestNext", At(std::chrono::hours(-1)));
  if (c.next == Next::Future) GP_PlayerPrefs::SetString("QuestNext", At(std::chrono::hours(1)));
  if (c.next == Next::Damaged) GP_PlayerPrefs::SetString("QuestNext", "tomorrow-ish");
  adventurer->ApplyIteraction();
  // An empty opened means the trade: no window is recorded and the trigger has the found number,
  // 57 in the table. Otherwise the one-element list also rules out a second window, and -1 shows
  // that the trade stayed shut.
  if (c.opened.empty()) {
    EXPECT_TRUE(quest->opened.empty());
    EXPECT_EQ(trigger->shownBlueprint, c.found);
  } else {
    EXPECT_EQ(quest->opened, std::vector<std::string>{c.opened});
    EXPECT_EQ(trigger->shownBlueprint, -1);
  }
  EXPECT_EQ(GP_PlayerPrefs::GetInt("QuestLimit", 0), c.limitAfter);
}

// The rows fix the order of the checks. A found item wins even with a future time and an existing
// quest. With a future time and a quest, a count of 3 still asks to complete it while 4 has no
// questions, so the limit lies at 4; without a quest the same 4 does not matter. A damaged time
// opens the task window like a missing one and leaves the count at 4, where a past time clears it.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestObjectTest,
    ::testing::ValuesIn(std::vector<AdventurerCase>{
        {"a_found_quest_item_opens_its_trade_whatever_the_time", 57, Next::Future, true, 3, "", 3},
        {"no_next_time_opens_the_task_window", -1, Next::None, false, 2, "task", 2},
        {"a_past_time_opens_the_task_window_and_resets_the_count", -1, Next::Past, true, 4, "task", 0},
        {"a_future_time_with_a_quest_below_the_limit_asks_to_complete_it", -1, Next::Future, true, 3,
         "dialog CompleteCurrQuest", 3},
        {"a_future_time_at_the_limit_has_no_questions", -1, Next::Future, true, 4, "dialog NoQuestions", 4},
        {"a_future_time_without_a_quest_opens_the_task_window", -1, Next::Future, false, 4, "task", 4},
        {"a_damaged_time_counts_as_none", -1, Next::Damaged, true, 4, "task", 4},
    }),
    vorlane::testing::CaseNames([](const AdventurerCase& c) { return std::string(c.what); }));

TEST_F(QuestObjectTest, the_adventurer_is_a_bench_with_a_quarter_more_range) {
  EXPECT_EQ(adventurer->gameObject().Tag(), "Bench");
  // A distance of 2 times 1.25 gives 2.5.
  EXPECT_FLOAT_EQ(range->useRange(), 2.5f);
}

class BenchObjectsTest : public vorlane::testing::EngineFixture {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(BenchObjectsTest, a_trader_opens_its_trade_and_a_bench_uses_its_trigger) {
  engine::GameObject* t = engine.CreateObject("Trader");
  // Assembled while inactive for the same reason as the adventurer above.
  t->SetActive(false);
  auto* traderTrigger = t->AddComponent<Tessaro::Inventory::TraderTrigger>();
  auto* traderRange = engine.CreateObject("Range", t)->AddComponent<Velkin::General::TriggerRangeHandler>();
  auto* trader = t->AddComponent<TraderObject>();
  trader->MaximumInteractionDistance = 2;
  t->SetActive(true);
  EXPECT_EQ(t->Tag(), "Bench");
  EXPECT_FLOAT_EQ(traderRange->useRange(), 2.5f);
  trader->ApplyIteraction();
  EXPECT_EQ(traderTrigger->shown, 1);

  engine::GameObject* b = engine.CreateObject("Workbench");
  b->SetActive(false);
  b->AddComponent<Velkin::General::Trigger>();
  auto* benchRange = engine.CreateObject("Range", b)->AddComponent<Velkin::General::TriggerRangeHandler>();
  auto* bench = b->AddComponent<CraftObject>();
  bench->MaximumInteractionDistance = 2;
  b->SetActive(true);
  EXPECT_EQ(b->Tag(), "Bench");
  // A plain bench adds only an eighth: 2 times 1.125 is 2.25, against 2.5 for the trader.
  EXPECT_FLOAT_EQ(benchRange->useRange(), 2.25f);
}

TEST_F(BenchObjectsTest, a_bench_with_its_own_icon_shows_it_and_the_others_share_one) {
  auto own = std::make_shared<engine::Sprite>();
  auto shared = std::make_shared<engine::Sprite>();
  // Assigned through the reference the class returns, so it is one icon for the whole class and
  // not a field of either bench.
  CraftObject::InteractionIcon() = shared;
  auto* plain = engine.CreateObject("Bench")->AddComponent<CraftObject>();
  auto* special = engine.CreateObject("Stove")->AddComponent<CraftObject>();
  special->AdditionalSprite = own;
  // Shared pointers compare by address, so two blank sprites still count as different icons.
  EXPECT_EQ(plain->GetInteractionIcon(), shared);
  EXPECT_EQ(special->GetInteractionIcon(), own);
  EXPECT_NE(QuestObject::InteractionIcon(), shared) << "each kind keeps its own";
}

}  // namespace
