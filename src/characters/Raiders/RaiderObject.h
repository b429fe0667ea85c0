#pragma once
// A raider standing in the raider camp: talking to it opens the camp's window.
#include "engine/Ref.h"
#include "locations/InteractionObject.h"

namespace Tessaro::Inventory {
class RaiderTrigger;
}
namespace Velkin::General {
class Trigger;
class TriggerRangeHandler;
}  // namespace Velkin::General

class RaiderObject : public InteractionObject {
 public:
  static constexpr const char* kIcon = "icon_dialog";
  static constexpr const char* kBenchTag = "Bench";
  static constexpr float kRangeFactor = 1.25f;

  static void Describe(engine::TypeDescription& t);
  // Shared by every camp raider; loaded once.
  static engine::SpritePtr& InteractionIcon();

  // Tag "Bench", the talk range a quarter beyond the interaction distance, the dialog icon.
  void OnCreate() override;
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  void ApplyIteraction() override;
  // Animation event; nothing to do.
  void IdleCompleted() {}

  engine::Ref<Tessaro::Inventory::RaiderTrigger> raiderTrigger;
  engine::Ref<Velkin::General::Trigger> tTrigger;
  engine::Ref<Velkin::General::TriggerRangeHandler> tRangeHandler;
};
