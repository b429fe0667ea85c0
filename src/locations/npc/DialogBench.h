#pragma once
// What the adventurer and a trader do alike at creation: the tag "Bench", their trigger and the
// range handler found on the object or below it (unless the scene set them), a quarter more use
// range than the interaction distance, and their kind's dialog icon.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/InteractionObject.h"
#include "locations/KindIcon.h"

template <class Trigger>
void PrepareDialogBench(InteractionObject& object, engine::Ref<Trigger>& trigger,
                        engine::Ref<Velkin::General::TriggerRangeHandler>& range, engine::SpritePtr& icon) {
  engine::GameObject& owner = object.gameObject();
  owner.Tag("Bench");
  if (!trigger) trigger = owner.GetComponentInChildren<Trigger>(true);
  if (!range) range = owner.GetComponentInChildren<Velkin::General::TriggerRangeHandler>(true);
  if (auto* handler = range.Get()) handler->useRange(object.MaximumInteractionDistance * 1.25f);
  FillKindIcon(icon, "icon_dialog");
}
