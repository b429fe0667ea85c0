/*
 * Connects a door with the card window: OnCreate looks up both windows by object name, and
 * ApplyIteraction toggles them and hands over the needed card along with the door itself, which
 * CardAccessUI later opens.
 */
#include "locations/doors/CardAccessObject.h"

#include "engine/GameObject.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/CardAccessUI.h"

ENGINE_REGISTER(CardAccessObject);

namespace {

Velkin::General::UI::UIWindow* WindowOn(const char* name) {
  engine::GameObject* o = engine::GameObject::Find(name);
  return o != nullptr ? o->GetComponent<Velkin::General::UI::UIWindow>() : nullptr;
}

}  // namespace

void CardAccessObject::Describe(engine::TypeDescription& t) {
  DoorObject::Describe(t);
  t.Field("AccessCard", &CardAccessObject::AccessCard);
}

void CardAccessObject::OnCreate() {
  DoorObject::OnCreate();
  // Set after the base creation, so that this value stands.
  interactionType = InteractionType::Interacting;
  InventoryUI = WindowOn("InventoryWindow");
  CardAccessUI = WindowOn("CardAccessWindow");
}

void CardAccessObject::ApplyIteraction() {
  if (auto* inventory = InventoryUI.Get()) inventory->Toggle();
  if (auto* card = CardAccessUI.Get()) card->Toggle();
  auto* manager = Velkin::Pallimor::InventoryManager::instance();
  // The item pointer may be null; SetAccessCardID then records the card id as 0.
  if (auto* window = manager != nullptr ? manager->cardAccess.Get() : nullptr)
    window->SetAccessCardID(AccessCard.item.get(), this);
}
