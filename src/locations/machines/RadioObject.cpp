/*
 * Runs a radio the player can use in a location. Creation decides from the presence of a Trigger
 * component whether the radio starts broken, and each use branches on that flag, either to a
 * repair request or to the radio window reached through the inventory manager. The icon sits in
 * one slot that the whole class shares.
 */
#include "locations/machines/RadioObject.h"

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "quests/RadioUI.h"
#include "quests/RepairUI.h"

ENGINE_REGISTER(RadioObject);

namespace {

struct RadioSharedState {
  engine::SpritePtr icon;
};

// The slot belongs to the installed platform services when there are any and to a function-local
// static otherwise, so callers get a valid reference either way.
RadioSharedState& RadioShared() {
  if (platform::Installed()) return platform::Current().State<RadioSharedState>();
  static RadioSharedState without_services;
  return without_services;
}

}  // namespace

void RadioObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("_uniqueName", &RadioObject::_uniqueName);
  t.Field("isBroken", &RadioObject::isBroken);
  t.Field("repairTrigger", &RadioObject::repairTrigger);
}

engine::SpritePtr& RadioObject::InteractionIcon() { return RadioShared().icon; }

void RadioObject::OnCreate() {
  gameObject().Tag("Resource");
  interactionType = InteractionType::Interacting;
  if (auto* trigger = gameObject().GetComponent<Velkin::General::Trigger>()) {
    repairTrigger = trigger;
    isBroken = true;
  }
  // Held by reference so that the load below fills the shared slot. Without resources it stays
  // empty, and the next radio created tries again.
  engine::SpritePtr& icon = InteractionIcon();
  if (!icon) {
    if (auto* resources = engine::Resources::Current()) icon = resources->LoadSprite("icon_opendoor");
  }
}

void RadioObject::ApplyIteraction() {
  if (isBroken) {
    Tessaro::Inventory::RepairUI::Request(repairTrigger.Get(), this);
    return;
  }
  auto* manager = Velkin::Pallimor::InventoryManager::instance();
  // Manager, radio and window may each be missing; using the radio then does nothing.
  Tessaro::Inventory::RadioUI* radio = manager != nullptr ? manager->radio.Get() : nullptr;
  if (auto* window = radio != nullptr ? radio->window() : nullptr) window->Show();
}
