/*
 * Sets up a camp raider for interaction and passes the interaction on to its RaiderTrigger.
 * OnCreate completes the references, sizes the range and loads the icon into a slot that all
 * instances share; ApplyIteraction then needs just the trigger.
 */
#include "characters/Raiders/RaiderObject.h"

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "platform/Services.h"
#include "quests/RaiderTrigger.h"

ENGINE_REGISTER(RaiderObject);

namespace {

struct RaiderIconState {
  engine::SpritePtr icon;
};

// With services installed the icon lives in their state, otherwise in a function static. Both
// return a reference, which lets OnCreate fill the shared slot.
RaiderIconState& Shared() {
  if (platform::Installed()) return platform::Current().State<RaiderIconState>();
  static RaiderIconState without_services;
  return without_services;
}

}  // namespace

void RaiderObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("raiderTrigger", &RaiderObject::raiderTrigger);
  t.Field("tTrigger", &RaiderObject::tTrigger);
  t.Field("tRangeHandler", &RaiderObject::tRangeHandler);
  t.Method("IdleCompleted", &RaiderObject::IdleCompleted);
}

engine::SpritePtr& RaiderObject::InteractionIcon() { return Shared().icon; }

void RaiderObject::OnCreate() {
  gameObject().Tag(kBenchTag);
  // References already set are kept; the child search fills just the empty ones.
  if (!raiderTrigger)
    raiderTrigger = gameObject().GetComponentInChildren<Tessaro::Inventory::RaiderTrigger>(true);
  if (!tTrigger) tTrigger = gameObject().GetComponentInChildren<Velkin::General::Trigger>(true);
  if (!tRangeHandler)
    tRangeHandler = gameObject().GetComponentInChildren<Velkin::General::TriggerRangeHandler>(true);
  // A MaximumInteractionDistance of 4 gives a range of 5.
  if (auto* range = tRangeHandler.Get()) range->useRange(MaximumInteractionDistance * kRangeFactor);
  engine::SpritePtr& icon = InteractionIcon();
  // If loading yields nothing, the slot stays empty and the next raider created tries again.
  if (!icon) {
    if (engine::Resources* resources = engine::Resources::Current()) icon = resources->LoadSprite(kIcon);
  }
}

void RaiderObject::ApplyIteraction() {
  if (auto* trigger = raiderTrigger.Get()) trigger->ShowWindow();
}
