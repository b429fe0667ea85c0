#pragma once
// The mailbox beside the store: every item reward waits here as a slot of the preference store
// ("MailsCount" slots numbered from 0 without gaps; "MailsItem_", "MailsNumber_", "MailsTimer_"
// and the "MailBoxTimer_" date-time of each) until the player takes it from the mail tab, one
// stack a tap. It also hands out free food: water and canned food on the first start, each for
// five days, and the same again one day after the last was taken or expired ("MailBoxDaily_"
// plus the food's database name). Posting works on the preference store alone, so rewards need
// no open store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "platform/time/DateTime.h"

class MailItem;

class StoreMailBox : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  // Posts `number` units of `item` for `timer` days (0: no lifetime). A slot without lifetime
  // of the same item takes them; otherwise a new slot comes last.
  static void NewMailItem(std::int32_t item, std::int32_t number, std::int32_t timer);
  // Takes one unit of slot `id`; the last one takes the slot, the later slots and open rows
  // moving down by one.
  void DeleteMailItem(std::int32_t id);
  // Takes slot `id` with all its units, and its open row.
  void DeleteMailStack(std::int32_t id);
  // A badge (a text whose parent's image is its background) shows "MailsCount"; skipped when
  // absent.
  static void UpdateMailInfo(engine::GameObject* info);
  // The mail tab's toggle: on shows the list rebuilt from the slots, off hides it.
  void OpenMailBox(bool valueChange);
  // The free-food check of one item: an expired delivery goes, a due one comes.
  void DailyFood(std::int32_t item);

  // The mailbox of the object named "Store", or null.
  static StoreMailBox* Live();
  // The end of slot `i`'s lifetime; the empty date-time without one.
  static platform::DateTime SlotEnd(std::int32_t i);
  // A row of the open list left the list.
  void RowRemoved(const MailItem& row);

  engine::Ref<engine::GameObject> mailBox;
  engine::Ref<engine::RectTransform> mailContent;
  engine::Ref<engine::GameObject> mailInfoStore;
  engine::Ref<engine::GameObject> mailInfoMain;
  engine::Ref<MailItem> mailItem;
  std::int32_t waitingDay = 1;
  std::int32_t feedingDays = 5;
  float chekTime = 60;

  // The rows of the open list, in list order.
  std::vector<engine::Ref<MailItem>> rows;

 private:
  static void UpdateBadges();
  void FirstFood();
  void DailyFoods();
  engine::Routine FoodChecks();
};
