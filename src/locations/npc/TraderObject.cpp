#include "locations/npc/TraderObject.h"

#include "engine/GameObject.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/KindIcon.h"
#include "quests/TraderTrigger.h"

ENGINE_REGISTER(TraderObject);

void TraderObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("traderTrigger", &TraderObject::traderTrigger);
  t.Field("tRangeHandler", &TraderObject::tRangeHandler);
}

engine::SpritePtr& TraderObject::InteractionIcon() { return KindIcon<TraderObject>(); }

void TraderObject::OnCreate() {
  gameObject().Tag("Bench");
  if (!traderTrigger)
    traderTrigger = gameObject().GetComponentInChildren<Tessaro::Inventory::TraderTrigger>(true);
  if (!tRangeHandler)
    tRangeHandler = gameObject().GetComponentInChildren<Velkin::General::TriggerRangeHandler>(true);
  if (auto* range = tRangeHandler.Get()) range->useRange(MaximumInteractionDistance * 1.25f);
  FillKindIcon(InteractionIcon(), "icon_dialog");
}

void TraderObject::ApplyIteraction() {
  if (auto* trigger = traderTrigger.Get()) trigger->ShowWindow();
}
