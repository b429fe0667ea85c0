#pragma once
// A bench or station the player works at: using it uses its trigger, which opens the window
// bound to it. A bench may show an icon of its own.
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Velkin::General {
class TriggerBase;
class TriggerRangeHandler;
}  // namespace Velkin::General

class CraftObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  static engine::SpritePtr& InteractionIcon();

  // Tag "Bench", the trigger and its range (a quarter unit beyond the interaction distance), the
  // craft icon.
  void OnCreate() override;
  // AdditionalSprite when set, else the shared icon.
  engine::SpritePtr GetInteractionIcon() override;
  void ApplyIteraction() override;

  engine::SpritePtr AdditionalSprite;
  engine::Ref<Velkin::General::TriggerBase> chestTrigger;
  engine::Ref<Velkin::General::TriggerRangeHandler> triggerRange;
};
