#pragma once
// One row of the mail list: the slot's item, units and lifetime, and its take button.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class StoreMailBox;
namespace Velkin::Pallimor {
class InventoryItemBase;
}

class MailItem : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnRemove() override;

  // For a slot with a lifetime: shows the time left and counts it down hourly.
  void StartTimer();
  // Moves up to one stack into the inventory, a unit at a time while it fits.
  void takeItem();
  // "4d 23h": whole days and hours of `seconds`.
  static std::string TimeText(float seconds);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> descrition;  // so spelled, like the template's field
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::GameObject> message;
  std::int32_t item_data = -1;
  std::int32_t number_data = 0;
  std::int32_t timer_data = 0;
  std::int32_t ID = 0;
  engine::Ref<StoreMailBox> mailBox;
  std::string itemName;
  float rangeTime = 3600;
  float totalTime = 0;
  bool remove = false;

 private:
  engine::Routine CountDown();
  engine::Routine ShowMessage();
  // The database entry of `item_data`, or null (with one line).
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Entry();
  bool reported_ = false;
};
