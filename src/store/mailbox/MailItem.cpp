/*
 * Shows one mail slot as a list row and hands its units to the inventory. The mailbox fills in the
 * slot's numbers and calls StartTimer, while OnBegin looks the item up for the picture, name and
 * count. takeItem deletes one stored unit for each unit it moves, so the row and the slot stay in
 * step. When the last unit goes, the row leaves the mailbox's list and is removed, and OnRemove
 * schedules the next delivery if the slot had a lifetime.
 */
#include "store/mailbox/MailItem.h"

#include <algorithm>
#include <cmath>

#include "analytics/DevToDevVorlane.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/state/GameManager.h"
#include "store/mailbox/StoreMailBox.h"

ENGINE_REGISTER(MailItem);

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;

void MailItem::Describe(engine::TypeDescription& t) {
  t.Field("icon", &MailItem::icon);
  t.Field("descrition", &MailItem::descrition);
  t.Field("number", &MailItem::number);
  t.Field("timer", &MailItem::timer);
  t.Field("message", &MailItem::message);
  t.Field("item_data", &MailItem::item_data);
  t.Field("number_data", &MailItem::number_data);
  t.Field("timer_data", &MailItem::timer_data);
  t.Field("ID", &MailItem::ID);
  t.Method("takeItem", &MailItem::takeItem);
}

std::shared_ptr<InventoryItemBase> MailItem::Entry() {
  const auto* database = Velkin::Pallimor::ItemManager::Database();
  std::shared_ptr<InventoryItemBase> entry;
  // The sign is checked before the cast, since -1 would become the index 4294967295.
  if (database != nullptr && item_data >= 0) entry = database->Item(static_cast<std::uint32_t>(item_data));
  // Entry runs again on each take, so the flag keeps a missing item to one log line per row.
  if (!entry && !reported_ && database != nullptr) {
    reported_ = true;
    platform::Current().Log().Error("MailItem: slot " + platform::culture::FormatInt(ID) + " holds item " +
                                    platform::culture::FormatInt(item_data) + ", which the database lacks");
  }
  return entry;
}

void MailItem::OnBegin() {
  if (engine::GameObject* store = engine::GameObject::Find("Store"))
    mailBox = store->GetComponent<StoreMailBox>();
  if (item_data < 0) return;
  const auto entry = Entry();
  if (!entry) return;
  if (engine::Image* picture = icon.Get()) picture->sprite = entry->icon();
  if (engine::Text* name = descrition.Get()) name->text = entry->nameLocalize();
  if (engine::Text* count = number.Get()) count->text = "x" + platform::culture::FormatInt(number_data);
  // OnRemove builds its schedule key from this name; it stays empty when the item was not found,
  // and then nothing is scheduled.
  itemName = entry->name();
}

// For 428400 seconds: 4 whole days, then 119 whole hours less 4 * 24 leaves 23, giving "4d 23h".
// Negative time counts as zero.
std::string MailItem::TimeText(float seconds) {
  const double total = std::max(0.0, static_cast<double>(seconds));
  const auto d = static_cast<std::int64_t>(std::floor(total / 86400));
  const auto h = static_cast<std::int64_t>(std::floor(total / 3600)) - 24 * d;
  return platform::culture::FormatInt(d) + "d " + platform::culture::FormatInt(h, 2) + "h";
}

void MailItem::StartTimer() {
  if (timer_data <= 0) return;
  engine::Text* text = timer.Get();
  if (text != nullptr && text->gameObject().Parent() != nullptr) text->gameObject().Parent()->SetActive(true);
  rangeTime = 3600;
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  // Serves a slot whose end cannot be read: a full lifetime counted from now.
  const platform::DateTime fallback =
      now + platform::TickSpan(static_cast<std::int64_t>(timer_data) * platform::DateTime::kTicksPerDay);
  const auto left =
      GameManager::ReadTimestamp("MailBoxTimer_" + platform::culture::FormatInt(ID), fallback) - now;
  totalTime = static_cast<float>(static_cast<double>(left.count()) / platform::DateTime::kTicksPerSecond);
  if (text) text->text = TimeText(totalTime);
  StartRoutine(CountDown());
}

// Changes the display only. An expired row stays at zero here; deleting the slot is left to the
// mailbox.
engine::Routine MailItem::CountDown() {
  for (;;) {
    co_await engine::WaitSeconds{rangeTime};
    totalTime -= rangeTime;
    if (engine::Text* text = timer.Get()) text->text = TimeText(totalTime);
  }
}

engine::Routine MailItem::ShowMessage() {
  if (engine::GameObject* notice = message.Get()) notice->SetActive(true);
  co_await engine::WaitSeconds{1};
  if (engine::GameObject* notice = message.Get()) notice->SetActive(false);
}

void MailItem::takeItem() {
  const auto entry = Entry();
  if (!entry) return;
  StoreMailBox* box = mailBox.Get();
  // With 250 units and a stack size of 100, one tap tries 100 and leaves 150 in the slot.
  const std::int32_t a = std::min<std::int64_t>(number_data, entry->maxStackSize());
  std::int32_t moved = 0;
  for (std::int32_t k = 0; k < a; ++k) {
    auto unit = entry->Clone();
    unit->currentStackSize(1);
    // Asked before any count changes, so a unit that does not fit stays in the mail.
    if (!InventoryManager::CanAddItem(*unit)) break;
    --number_data;
    if (number_data == 0) remove = true;
    InventoryManager::AddItem(unit, nullptr, true);
    // On the last unit this drops the whole slot and renumbers the later rows; this row keeps its
    // ID until it is removed below.
    if (box) box->DeleteMailItem(ID);
    ++moved;
  }
  if (engine::Text* count = number.Get()) count->text = "x" + platform::culture::FormatInt(number_data);
  // The notice appears when the inventory filled up partway or the slot held no units.
  if (moved < a || a == 0) StartRoutine(ShowMessage());
  if (auto* analytics = DevToDevVorlane::Instance())
    analytics->TakingMailedItems(entry->name(), moved == a, moved);
  CloudSaveController::SaveGame();
  if (remove) {
    if (box) box->RowRemoved(*this);
    engine().Remove(&gameObject());
  }
}

void MailItem::OnRemove() {
  // Rows also go when the list is rebuilt or a delivery expires. `remove` is set only by taking
  // the last unit, so those cases do not touch the schedule.
  if (!remove || timer_data <= 0 || itemName.empty()) return;
  StoreMailBox* box = mailBox.Get();
  const std::int32_t days = box ? box->waitingDay : 1;
  GameManager::WriteTimestamp(
      "MailBoxDaily_" + itemName,
      platform::Current().Clock().LocalNow() +
          platform::TickSpan(static_cast<std::int64_t>(days) * platform::DateTime::kTicksPerDay));
}
