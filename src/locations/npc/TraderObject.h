#pragma once
// A trader: using it opens the trade window with the trader's offer.
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Tessaro::Inventory {
class TraderTrigger;
}
namespace Velkin::General {
class TriggerRangeHandler;
}

class TraderObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  static engine::SpritePtr& InteractionIcon();

  // Tag "Bench", a quarter more use range than the interaction distance, the dialog icon.
  void OnCreate() override;
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  void ApplyIteraction() override;

  engine::Ref<Tessaro::Inventory::TraderTrigger> traderTrigger;
  engine::Ref<Velkin::General::TriggerRangeHandler> tRangeHandler;
};
