// The mailbox of the shipped store: slots merged or kept apart, taking one stack a tap as far as
// the bag has room, slots shifting down with their open rows, the free food's lifetime and
// schedule, the lifetime text, the gift, and slots an edited store made odd.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/InventoryItemBase.h"
#include "store/StoreScene.h"
#include "store/mailbox/MailItem.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using Velkin::Pallimor::InventoryManager;

// Item numbers as the mailbox stores them. Slots are compared as item, x and count, so four first
// aid units read 22x4.
constexpr std::int32_t kWater = 5, kCanned = 14, kFirstAid = 22, kLogs = 27;

class StoreMailBoxTest : public StoreScene {
 protected:
  // Marks the starting food as already delivered, the same value the store leaves after posting
  // it. It must run before MakeStore, since the food is posted when the store starts.
  void NoFood() { GP_PlayerPrefs::SetInt("FirstFood", 4); }
  // Skips references whose row is gone, so an index into the result counts live rows only. The
  // vector is a copy and has to be fetched again after rows leave.
  std::vector<MailItem*> Rows() {
    std::vector<MailItem*> out;
    for (const auto& ref : mail->rows) {
      if (ref) out.push_back(ref.Get());
    }
    return out;
  }
  // Steps one frame after opening, before a test reads the rows.
  void OpenList() {
    store->OpenShop("test", Store::MAIL_INDEX_TAB);
    Frames(1);
  }
  std::uint32_t Carried(std::int32_t item) {
    return InventoryManager::GetItemCount(static_cast<std::uint32_t>(item), InventoryManager::kSkipBank);
  }
  // Moves the device clock without stepping the engine, so the mailbox can notice the new time
  // only in the frames that follow.
  void Advance(platform::TickSpan span) { services.Clock().Advance(span); }
};

TEST_F(StoreMailBoxTest, units_without_lifetime_merge_into_one_slot_and_food_deliveries_never_do) {
  NoFood();
  MakeStore();
  StoreMailBox::NewMailItem(kFirstAid, 2, 0);
  StoreMailBox::NewMailItem(kFirstAid, 2, 0);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"22x4"}));
  // Each delivery carries its own end, so two posts of three stay 5x3 and 5x3 where the first aid
  // became 22x4; merging would lose one of the ends.
  StoreMailBox::NewMailItem(kWater, 3, 5);
  StoreMailBox::NewMailItem(kWater, 3, 5);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"22x4", "5x3", "5x3"}));
  EXPECT_EQ(GP_PlayerPrefs::GetString("MailBoxTimer_0"), "0") << "no lifetime: the empty date-time";
  // Five days are 120 hours. Exact equality works because the test clock stands still unless it is
  // advanced.
  EXPECT_EQ(StoreMailBox::SlotEnd(1), services.Get().Clock().LocalNow() + hours(24 * 5));
}

TEST_F(StoreMailBoxTest, a_new_player_finds_the_two_food_mails_and_the_badges_count_them) {
  // The badge is built before the store, because the store fills it on starting: two food mails
  // give the text 2 and an opaque image.
  auto* hud = engine::GameObject::Create("HudBadge");
  hud->AddComponent<engine::Image>();
  auto* badge = engine::GameObject::Create("MailInfoMain", hud);
  badge->AddComponent<engine::Text>();
  MakeStore();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"5x3", "14x3"}));
  EXPECT_EQ(Int("FirstFood"), 4);
  // While water lies in the mailbox no next delivery is scheduled, which is stored as 0.
  EXPECT_EQ(GP_PlayerPrefs::GetString("MailBoxDaily_Water"), "0");
  EXPECT_EQ(badge->GetComponent<engine::Text>()->text, "2");
  EXPECT_EQ(hud->GetComponent<engine::Image>()->color.a, 1);
  StoreMailBox::NewMailItem(kFirstAid, 1, 0);
  EXPECT_EQ(badge->GetComponent<engine::Text>()->text, "3") << "a post refreshes the HUD's badge";
  EXPECT_EQ(store->mailBoxData->mailInfoStore->GetComponent<engine::Text>()->text, "3");
}

TEST_F(StoreMailBoxTest, a_tap_moves_at_most_one_stack_and_shows_no_notice_when_it_all_fits) {
  NoFood();
  MakeBag(12);
  MakeStore();
  StoreMailBox::NewMailItem(kLogs, 60, 0);
  OpenList();
  const std::uint32_t stack = db->Item(static_cast<std::uint32_t>(kLogs))->maxStackSize();
  // Every count below rests on this stack size: 60 logs give 50 on the first tap and the remaining
  // 10 on the second.
  ASSERT_EQ(stack, 50u);
  MailItem* row = Rows().at(0);
  EXPECT_EQ(row->number->text, "x60");
  row->takeItem();
  EXPECT_EQ(Carried(kLogs), 50u);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"27x10"}));
  EXPECT_EQ(row->number->text, "x10");
  EXPECT_FALSE(row->message->ActiveSelf());
  row->takeItem();
  EXPECT_EQ(Carried(kLogs), 60u);
  EXPECT_EQ(Int("MailsCount"), 0);
  // The row pointer is not read after the second tap, since its row has left the list.
  EXPECT_TRUE(Rows().empty()) << "the row of the last unit goes at once";
}

TEST_F(StoreMailBoxTest, a_full_bag_takes_nothing_shows_the_notice_for_a_second_and_keeps_the_count) {
  NoFood();
  // One slot, taken by the axe, leaves no room for the first aid.
  auto* bag = MakeBag(1);
  auto stone = db->Item(ItemName::Weapons_StoneAxe)->Clone();
  ASSERT_TRUE(bag->AddItem(stone));
  MakeStore();
  StoreMailBox::NewMailItem(kFirstAid, 4, 0);
  OpenList();
  MailItem* row = Rows().at(0);
  row->takeItem();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"22x4"}));
  EXPECT_EQ(row->number->text, "x4");
  EXPECT_TRUE(row->message->ActiveSelf());
  // 70 frames at a sixtieth of a second are about 1.17 s, just past the second the notice stays
  // up.
  Frames(70);
  EXPECT_FALSE(row->message->ActiveSelf());
}

TEST_F(StoreMailBoxTest, taking_the_last_unit_of_slot_zero_shifts_the_later_slots_and_their_rows) {
  NoFood();
  MakeBag(12);
  MakeStore();
  StoreMailBox::NewMailItem(kFirstAid, 1, 0);
  StoreMailBox::NewMailItem(kWater, 3, 5);
  StoreMailBox::NewMailItem(kLogs, 7, 0);
  OpenList();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Slot 0 empties, so slots 1 and 2 become 0 and 1. The stored keys of the old last slot must go,
  // and the open rows must take the new numbers, or a later tap would act on the wrong slot.
  rows[0]->takeItem();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"5x3", "27x7"}));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("MailsItem_2"));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("MailBoxTimer_2"));
  auto left = Rows();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->ID, 0);
  EXPECT_EQ(left[1]->ID, 1);
  EXPECT_EQ(left[0]->item_data, kWater);
  // The first aid that held slot 0 had no lifetime, so an end in the future can only have come
  // down with the water.
  EXPECT_GT(StoreMailBox::SlotEnd(0), services.Get().Clock().LocalNow())
      << "the lifetime moved with its slot";
}

TEST_F(StoreMailBoxTest, an_expired_delivery_goes_with_the_list_open_and_the_weapon_row_stays) {
  NoFood();
  MakeStore();
  StoreMailBox::NewMailItem(kWater, 3, 5);
  StoreMailBox::NewMailItem(static_cast<std::int32_t>(ItemName::Weapons_Katana), 1, 0);
  OpenList();
  // One minute past the five days makes the water stale. The katana was posted with lifetime 0 and
  // must survive the same check, moving from slot 1 to slot 0.
  Advance(hours(24 * 5) + minutes(1));
  Frames(6 * 60);  // the first check after 5 s
  EXPECT_EQ(Slots(), (std::vector<std::string>{Id(ItemName::Weapons_Katana) + "x1"}));
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->ID, 0);
  EXPECT_EQ(rows[0]->item_data, static_cast<std::int32_t>(ItemName::Weapons_Katana));
  // The schedule is counted from the moment of expiry, and the clock does not move during frames,
  // so the sum is exact.
  EXPECT_EQ(GameManager::ReadTimestamp("MailBoxDaily_Water", {}),
            services.Get().Clock().LocalNow() + hours(24))
      << "the next delivery a day later";
}

TEST_F(StoreMailBoxTest, food_taken_at_ten_comes_again_at_the_first_check_after_ten_the_next_day) {
  MakeBag(12);
  // Set before the store starts, so that the water is taken at exactly 10:00 and falls due at
  // 10:00 the next day.
  services.Clock().SetUtcNow(
      *platform::DateTime::FromCivil({2026, 3, 1, 10, 0, 0}, platform::DateTimeKind::Utc));
  MakeStore();
  OpenList();
  // Rows returns its own vector, so a row that leaves the list during the loop does not disturb
  // the iteration.
  for (MailItem* row : Rows()) {
    if (row->item_data == kWater) row->takeItem();
  }
  Frames(2);
  ASSERT_EQ(Slots(), (std::vector<std::string>{"14x3"}));
  // The clock now reads 09:59:30. The 61 s of frames below let checks run but do not move the
  // device clock, so the water stays 30 s short of its due time.
  Advance(hours(24) - seconds(30));
  Frames(61 * 60);  // checks run, none past the due time
  EXPECT_EQ(Slots(), (std::vector<std::string>{"14x3"}));
  // This brings the clock to 10:00:30, past the due time, and the next check posts the water
  // behind the canned food, as a new last slot.
  Advance(seconds(60));
  Frames(61 * 60);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"14x3", "5x3"}));
  EXPECT_EQ(GP_PlayerPrefs::GetString("MailBoxDaily_Water"), "0");
}

TEST_F(StoreMailBoxTest, a_fresh_delivery_reads_four_days_twenty_three_hours_after_the_first_hour) {
  NoFood();
  MakeStore();
  StoreMailBox::NewMailItem(kWater, 3, 5);
  OpenList();
  MailItem* row = Rows().at(0);
  EXPECT_EQ(row->timer->text, "5d 00h");
  EXPECT_TRUE(row->timer->gameObject().Parent()->ActiveSelf());
  engine.Time().TimeScale(30);  // ten seconds a frame
  // 361 frames of ten seconds make 3610 s of game time, a little over an hour. The device clock is
  // not advanced here, so the text counts down by scaled frame time.
  Frames(361, 1.0f / 3.0f);
  EXPECT_EQ(row->timer->text, "4d 23h");
  EXPECT_EQ(MailItem::TimeText(5 * 3600), "0d 05h");
}

// gift is the stored GiftBox value before the start, and mails the number of slots expected after
// it.
struct GiftCase {
  const char* what;
  std::int32_t gift;
  size_t mails;
};

class StoreMailBoxGiftTest : public StoreMailBoxTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(StoreMailBoxGiftTest, only_a_waiting_gift_is_posted_at_start) {
  NoFood();
  GP_PlayerPrefs::SetInt("GiftBox", GetParam().gift);
  MakeStore();
  EXPECT_EQ(Slots().size(), GetParam().mails);
  // Posting moves the value from 1 to 2, and the case that starts at 2 gets no mail, so a second
  // start cannot post the gift again.
  if (GetParam().gift == 1) {
    EXPECT_EQ(Int("GiftBox"), 2);
    EXPECT_GT(manager->ExperienceTime(), services.Get().Clock().LocalNow());
  }
}

INSTANTIATE_TEST_SUITE_P(Values, StoreMailBoxGiftTest,
                         ::testing::Values(GiftCase{"waiting", 1, 7}, GiftCase{"posted", 2, 0},
                                           GiftCase{"none", 0, 0}),
                         CaseNames([](const GiftCase& c) { return c.what; }));

TEST_F(StoreMailBoxTest, a_slot_outside_the_database_shows_nothing_takes_nothing_and_says_so_once) {
  NoFood();
  MakeBag(4);
  MakeStore();
  StoreMailBox::NewMailItem(99999, 2, 0);
  OpenList();
  MailItem* row = Rows().at(0);
  row->takeItem();
  row->takeItem();
  EXPECT_EQ(Slots(), (std::vector<std::string>{"99999x2"}));
  // Showing the row and tapping it twice all meet the unknown item, yet one log line is allowed.
  // The slot keeps its two units.
  EXPECT_EQ(services.LogLines().Count("which the database lacks"), 1u);
}

TEST_F(StoreMailBoxTest, a_slot_of_no_units_goes_with_its_stack_and_removing_past_the_end_changes_nothing) {
  NoFood();
  MakeStore();
  StoreMailBox::NewMailItem(kFirstAid, 1, 0);
  StoreMailBox::NewMailItem(kWater, 3, 5);
  // Written straight into the preferences to make a slot with a count of zero; removing its stack
  // must still drop the slot and shift the water down.
  GP_PlayerPrefs::SetInt("MailsNumber_0", 0);
  mail->DeleteMailStack(0);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"5x3"}));
  // Only slot 0 is left, so 5 and -1 lie outside on either side and must leave the stored slots
  // alone.
  mail->DeleteMailItem(5);
  mail->DeleteMailItem(-1);
  EXPECT_EQ(Slots(), (std::vector<std::string>{"5x3"}));
}

}  // namespace
}  // namespace vorlane::testing
