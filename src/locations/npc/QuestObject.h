#pragma once
// The adventurer who gives and takes quests: a found quest item opens the trade window on its
// blueprint; otherwise the task window, or the dialog while the next quest is not due yet.
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Tessaro::Inventory {
class QuestTrigger;
}
namespace Velkin::General {
class TriggerRangeHandler;
}

class QuestObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  static engine::SpritePtr& InteractionIcon();

  // Tag "Bench", a quarter more use range than the interaction distance, the dialog icon.
  void OnCreate() override;
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  void ApplyIteraction() override;

  engine::Ref<Tessaro::Inventory::QuestTrigger> questTrigger;
  engine::Ref<Velkin::General::TriggerRangeHandler> qRangeHandler;
};
