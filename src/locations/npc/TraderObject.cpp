/*
 * Connects a trader to its trade window. The shared bench setup fills in the trigger and range
 * handler unless the scene already set them, and each use then asks the trigger to show its
 * window.
 */
#include "locations/npc/TraderObject.h"

#include "engine/GameObject.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/npc/DialogBench.h"
#include "quests/TraderTrigger.h"

ENGINE_REGISTER(TraderObject);

void TraderObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("traderTrigger", &TraderObject::traderTrigger);
  t.Field("tRangeHandler", &TraderObject::tRangeHandler);
}

engine::SpritePtr& TraderObject::InteractionIcon() { return KindIcon<TraderObject>(); }

void TraderObject::OnCreate() { PrepareDialogBench(*this, traderTrigger, tRangeHandler, InteractionIcon()); }

void TraderObject::ApplyIteraction() {
  // Without a trigger the use does nothing.
  if (auto* trigger = traderTrigger.Get()) trigger->ShowWindow();
}
