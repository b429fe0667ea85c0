/*
 * Ties a bench to the trigger on its own object. OnCreate finds the trigger and sizes the use
 * range, and a later interaction just forwards to that trigger.
 */
#include "locations/npc/CraftObject.h"

#include "engine/GameObject.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/KindIcon.h"

ENGINE_REGISTER(CraftObject);

void CraftObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("AdditionalSprite", &CraftObject::AdditionalSprite);
}

engine::SpritePtr& CraftObject::InteractionIcon() { return KindIcon<CraftObject>(); }

void CraftObject::OnCreate() {
  gameObject().Tag("Bench");
  chestTrigger = gameObject().GetComponent<Velkin::General::TriggerBase>();
  triggerRange = gameObject().GetComponentInChildren<Velkin::General::TriggerRangeHandler>(true);
  // An interaction distance of 2 gives a use range of 2.25. Without a range handler the bench
  // keeps working with no range set here.
  if (auto* range = triggerRange.Get()) range->useRange(MaximumInteractionDistance + 0.25f);
  FillKindIcon(InteractionIcon(), "icon_craft");
}

engine::SpritePtr CraftObject::GetInteractionIcon() {
  return AdditionalSprite ? AdditionalSprite : InteractionIcon();
}

void CraftObject::ApplyIteraction() {
  if (auto* trigger = chestTrigger.Get()) trigger->Use();
}
