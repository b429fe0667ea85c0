/*
 * Keeps the mail slots in the preference store and mirrors them in the open list. Posting merges
 * into a slot or appends one, and deleting closes the gap, so slot numbers stay continuous and
 * each open row's ID must move with its slot. OnBegin hands out the first food, refreshes the
 * badges and starts a repeating check that expires and renews the food deliveries. OpenMailBox
 * builds the rows from the slots, and the rows call back into DeleteMailItem and RowRemoved as the
 * player takes units.
 */
#include "store/mailbox/StoreMailBox.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/database/ItemManager.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "store/mailbox/MailItem.h"

ENGINE_REGISTER(StoreMailBox);

namespace {
using platform::DateTime;

constexpr std::int32_t kWater = static_cast<std::int32_t>(ItemName::Food_Water);
constexpr std::int32_t kCanned = static_cast<std::int32_t>(ItemName::Food_Conserved);

// Slot 2 keeps its item under "MailsItem_2", its units under "MailsNumber_2", and so on.
std::string MailKey(std::string_view prefix, std::int32_t i) {
  return std::string(prefix) + platform::culture::FormatInt(i);
}
std::int32_t MailsCount() { return GP_PlayerPrefs::GetInt("MailsCount", 0); }
DateTime MailNow() { return platform::Current().Clock().LocalNow(); }
DateTime DaysFrom(const DateTime& from, std::int32_t days) {
  return from + platform::TickSpan(static_cast<std::int64_t>(days) * DateTime::kTicksPerDay);
}
// The database name of an item, the key of its food schedule; empty outside the database.
std::string FoodName(std::int32_t item) {
  const auto* database = Velkin::Pallimor::ItemManager::Database();
  // A negative item would turn into a huge index in the unsigned cast below.
  if (database == nullptr || item < 0) return "";
  const auto& entry = database->Item(static_cast<std::uint32_t>(item));
  return entry ? entry->name() : "";
}
}  // namespace

void StoreMailBox::Describe(engine::TypeDescription& t) {
  t.Field("mailBox", &StoreMailBox::mailBox);
  t.Field("mailContent", &StoreMailBox::mailContent);
  t.Field("mailInfoStore", &StoreMailBox::mailInfoStore);
  t.Field("mailInfoMain", &StoreMailBox::mailInfoMain);
  t.Field("mailItem", &StoreMailBox::mailItem);
  t.Field("waitingDay", &StoreMailBox::waitingDay);
  t.Field("feedingDays", &StoreMailBox::feedingDays);
  t.Field("chekTime", &StoreMailBox::chekTime);
  t.Method("OpenMailBox", &StoreMailBox::OpenMailBox);
}

StoreMailBox* StoreMailBox::Live() {
  engine::GameObject* store = engine::GameObject::Find("Store");
  return store ? store->GetComponent<StoreMailBox>() : nullptr;
}

void StoreMailBox::OnBegin() {
  // Found before FirstFood posts anything, so that the badge updates made while posting can reach
  // it.
  mailInfoMain = engine::GameObject::Find("MailInfoMain");
  FirstFood();
  UpdateMailInfo(mailInfoMain.Get());
  UpdateMailInfo(mailInfoStore.Get());
  // 1 marks a gift waiting to be given; writing 2 afterwards keeps later starts from giving it
  // again.
  if (GP_PlayerPrefs::GetInt("GiftBox", 0) == 1) {
    if (Store* store = Store::Instance()) {
      store->BuyXP("pack_11");
      store->GiftBox("packGift_1");
    }
    GP_PlayerPrefs::SetInt("GiftBox", 2);
  }
  StartRoutine(FoodChecks());
}

// Runs the check after 5 seconds and then at multiples of `chekTime` counted from the start, not
// from the first check. With 60, the second check comes 55 seconds after the first, at 60, and the
// next at 120.
engine::Routine StoreMailBox::FoodChecks() {
  co_await engine::WaitSeconds{5};
  DailyFoods();
  // The repeating check runs beside the first one, from the start.
  float sinceStart = 5;
  for (;;) {
    // The lower bound keeps the search below finite: with a wait of zero, `next` would never pass
    // `sinceStart`. Reading the field on each round lets a changed interval take effect.
    const float wait = std::max(chekTime, 0.02f);
    float next = wait;
    while (next <= sinceStart) next += wait;
    co_await engine::WaitSeconds{next - sinceStart};
    sinceStart = next;
    DailyFoods();
  }
}

void StoreMailBox::DailyFoods() {
  DailyFood(kWater);
  DailyFood(kCanned);
}

// The empty date-time in each schedule means that no further delivery is due; one is set only when
// this food is used up or expires. Any nonzero "FirstFood" stops a second handout.
void StoreMailBox::FirstFood() {
  if (GP_PlayerPrefs::GetInt("FirstFood", 0) != 0) return;
  NewMailItem(kWater, 3, feedingDays);
  NewMailItem(kCanned, 3, feedingDays);
  for (std::int32_t food : {kWater, kCanned})
    GameManager::WriteTimestamp("MailBoxDaily_" + FoodName(food), DateTime{});
  GP_PlayerPrefs::SetInt("FirstFood", 4);
}

void StoreMailBox::NewMailItem(std::int32_t item, std::int32_t number, std::int32_t timer) {
  const std::int32_t n = MailsCount();
  // Only units without a lifetime merge, and only into a slot that has none either, because a
  // timed slot has a single end for all its units. Posting 3 to such a slot holding 2 makes it 5
  // and leaves the count of slots alone.
  if (timer == 0) {
    bool merged = false;
    for (std::int32_t i = 0; i < n; ++i) {
      if (GP_PlayerPrefs::GetInt(MailKey("MailsItem_", i), -1) != item ||
          GP_PlayerPrefs::GetInt(MailKey("MailsTimer_", i), 0) != 0)
        continue;
      const std::string key = MailKey("MailsNumber_", i);
      GP_PlayerPrefs::SetInt(key, GP_PlayerPrefs::GetInt(key, 0) + number);
      merged = true;
    }
    if (merged) {
      UpdateBadges();
      return;
    }
  }
  // Slots count from 0, so the old count is the new slot's number: with two slots, 0 and 1, the
  // new one is 2.
  GP_PlayerPrefs::SetInt(MailKey("MailsItem_", n), item);
  GP_PlayerPrefs::SetInt(MailKey("MailsNumber_", n), number);
  GP_PlayerPrefs::SetInt(MailKey("MailsTimer_", n), timer);
  GameManager::WriteTimestamp(MailKey("MailBoxTimer_", n),
                              timer >= 1 ? DaysFrom(MailNow(), timer) : DateTime{});
  // Raised after the slot's own keys are written, so the count does not cover a half-filled slot.
  GP_PlayerPrefs::SetInt("MailsCount", n + 1);
  UpdateBadges();
}

// Static, because mail may be posted while no mailbox is live; then only the main badge is looked
// up by name.
void StoreMailBox::UpdateBadges() {
  if (StoreMailBox* live = Live()) {
    UpdateMailInfo(live->mailInfoMain.Get());
    UpdateMailInfo(live->mailInfoStore.Get());
  } else {
    UpdateMailInfo(engine::GameObject::Find("MailInfoMain"));
  }
}

DateTime StoreMailBox::SlotEnd(std::int32_t i) {
  return GameManager::ReadTimestamp(MailKey("MailBoxTimer_", i), DateTime{});
}

// With four slots, removing slot 1 copies 2 to 1 and 3 to 2, erases the keys of slot 3 and sets
// the count to 3. Going upwards matters: each slot is read before it is overwritten.
void StoreMailBox::DeleteMailItem(std::int32_t id) {
  const std::int32_t n = MailsCount();
  if (id < 0 || id >= n) {
    platform::Current().Log().Error("StoreMailBox.DeleteMailItem: no slot " +
                                    platform::culture::FormatInt(id));
    return;
  }
  const std::string unitsKey = MailKey("MailsNumber_", id);
  const std::int32_t u = GP_PlayerPrefs::GetInt(unitsKey, 0);
  if (u > 1) {
    GP_PlayerPrefs::SetInt(unitsKey, u - 1);
  } else {
    // The last unit, or a slot holding none (an edited store): the slot goes.
    for (std::int32_t i = id; i < n - 1; ++i) {
      for (std::string_view prefix : {"MailsItem_", "MailsNumber_", "MailsTimer_"})
        GP_PlayerPrefs::SetInt(MailKey(prefix, i), GP_PlayerPrefs::GetInt(MailKey(prefix, i + 1), 0));
      // The end travels with its slot, and a slot without a lifetime passes on the empty
      // date-time.
      GameManager::WriteTimestamp(MailKey("MailBoxTimer_", i), SlotEnd(i + 1));
    }
    for (const auto& ref : rows) {
      // The row of the deleted slot keeps its ID, which the next row now shares; the caller has to
      // take it off the list.
      if (MailItem* row = ref.Get(); row != nullptr && row->ID > id) --row->ID;
    }
    for (std::string_view prefix : {"MailsItem_", "MailsNumber_", "MailsTimer_", "MailBoxTimer_"})
      GP_PlayerPrefs::DeleteKey(MailKey(prefix, n - 1));
    GP_PlayerPrefs::SetInt("MailsCount", n - 1);
  }
  UpdateMailInfo(mailInfoMain.Get());
  UpdateMailInfo(mailInfoStore.Get());
}

void StoreMailBox::DeleteMailStack(std::int32_t id) {
  if (id < 0 || id >= MailsCount()) return;
  // Found before deleting, because afterwards the following row carries this ID.
  MailItem* shown = nullptr;
  for (const auto& ref : rows) {
    if (MailItem* row = ref.Get(); row != nullptr && row->ID == id) shown = row;
  }
  // At least one pass, so a slot holding zero units goes too. With 3 units, two passes lower the
  // count and the third removes the slot.
  const std::int32_t units = std::max(GP_PlayerPrefs::GetInt(MailKey("MailsNumber_", id), 0), 1);
  for (std::int32_t i = 0; i < units; ++i) DeleteMailItem(id);
  if (shown != nullptr) {
    RowRemoved(*shown);
    engine::Engine::Current()->Remove(&shown->gameObject());
  }
}

void StoreMailBox::RowRemoved(const MailItem& row) {
  // Also drops references whose row no longer exists.
  std::erase_if(rows, [&row](const engine::Ref<MailItem>& ref) { return !ref || ref.Get() == &row; });
}

void StoreMailBox::UpdateMailInfo(engine::GameObject* info) {
  if (info == nullptr) return;
  // The badge counts slots, not units: one slot of 3 waters shows 1.
  const std::int32_t count = MailsCount();
  engine::Image* background = info->Parent() ? info->Parent()->GetComponent<engine::Image>() : nullptr;
  auto* text = info->GetComponent<engine::Text>();
  if (count <= 0) {
    if (text) text->text.clear();
    // Zero alpha hides the background without switching the object off.
    if (background) background->color = {1, 1, 1, 0};
  } else {
    if (background) background->color = {1, 1, 1, 1};
    if (text) text->text = platform::culture::FormatInt(count);
  }
}

void StoreMailBox::OpenMailBox(bool valueChange) {
  if (!valueChange) {
    if (engine::GameObject* panel = mailBox.Get()) panel->SetActive(false);
    return;
  }
  if (engine::GameObject* panel = mailBox.Get()) panel->SetActive(true);
  engine::RectTransform* content = mailContent.Get();
  if (content == nullptr) return;
  engine::GameObject& list = content->gameObject();
  engine::Engine& e = *engine::Engine::Current();
  // Copied so that the walk does not depend on the live child list while children are being
  // removed.
  const std::vector<engine::GameObject*> old(list.Children().begin(), list.Children().end());
  for (engine::GameObject* child : old) {
    if (child->Name() != "Content") e.Remove(child);
  }
  rows.clear();
  const std::int32_t n = MailsCount();
  MailItem* original = mailItem.Get();
  float rowHeight = 0;
  if (original != nullptr) {
    if (auto* rect = original->gameObject().GetComponent<engine::RectTransform>())
      rowHeight = rect->sizeDelta.y;
    for (std::int32_t i = 0; i < n; ++i) {
      engine::GameObject* copy = e.Instantiate(&original->gameObject(), &list);
      auto* row = copy ? copy->GetComponent<MailItem>() : nullptr;
      if (row == nullptr) continue;
      // The slot's data goes in before the copy is activated and its timer started, since OnBegin
      // and StartTimer read it.
      row->item_data = GP_PlayerPrefs::GetInt(MailKey("MailsItem_", i), -1);
      row->number_data = GP_PlayerPrefs::GetInt(MailKey("MailsNumber_", i), 0);
      row->timer_data = GP_PlayerPrefs::GetInt(MailKey("MailsTimer_", i), 0);
      row->ID = i;
      copy->transform().LocalScale({1, 1, 1});
      copy->transform().LocalPosition({1, 1, 1});
      copy->SetActive(true);
      rows.emplace_back(row);
      row->StartTimer();
    }
  }
  // Four rows of height 100 make 4 * (100 + 15) = 460.
  content->sizeDelta = {0, static_cast<float>(n) * (rowHeight + 15)};
}

// One round of the cycle: a delivery expires or is used up, the schedule is set `waitingDay` days
// ahead, and once that passes a new slot of 3 units arrives and the schedule is cleared.
void StoreMailBox::DailyFood(std::int32_t item) {
  const std::string name = FoodName(item);
  if (name.empty()) return;
  const std::string dailyKey = "MailBoxDaily_" + name;
  const DateTime now = MailNow();
  std::int32_t last = -1;
  const std::int32_t n = MailsCount();
  for (std::int32_t i = 0; i < n; ++i) {
    if (GP_PlayerPrefs::GetInt(MailKey("MailsItem_", i), -1) == item &&
        GP_PlayerPrefs::GetInt(MailKey("MailsTimer_", i), 0) >= 1)
      last = i;
  }
  if (last >= 0) {
    const DateTime end = SlotEnd(last);
    if (end != DateTime{} && end < now) {
      DeleteMailStack(last);
      // DeleteMailStack leaves the schedule alone, so it is set here. With a waiting time of one
      // day, the test below finds it still ahead and delivers nothing in this check.
      GameManager::WriteTimestamp(dailyKey, DaysFrom(now, waitingDay));
    }
  }
  const DateTime due = GameManager::ReadTimestamp(dailyKey, DateTime{});
  if (due != DateTime{} && due < now) {
    NewMailItem(item, 3, feedingDays);
    // Cleared so that the next check does not deliver again.
    GameManager::WriteTimestamp(dailyKey, DateTime{});
  }
}
