/*
 * Replaces the whole bag with the listed items when the component begins, provided Active is still
 * set by then.
 */
#include "starterkit/character/deaths/CharacterStarterItem.h"

#include "engine/GameObject.h"
#include "starterkit/character/inventory/CharacterInventory.h"

ENGINE_REGISTER(CharacterStarterItem);

void CharacterStarterItem::Describe(engine::TypeDescription& t) {
  t.Field("Active", &CharacterStarterItem::Active);
  t.Field("StarterItem", &CharacterStarterItem::StarterItem);
}

void CharacterStarterItem::OnBegin() {
  if (Active) Setting();
}

void CharacterStarterItem::Setting() {
  auto* inventory = gameObject().GetComponent<CharacterInventory>();
  if (inventory == nullptr) return;
  inventory->RemoveAllItem();
  // A repeated index stacks: {3, 3} ends as one slot with Num 2.
  for (int32_t index : StarterItem) inventory->AddItem(index, 1);
}
