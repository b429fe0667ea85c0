/*
 * Shows worn equipment by attaching a model to the character, and saves and loads the binders that
 * say where models go. Equipping finds the binder for a slot index, replaces that binder's model
 * and records the index on the item. Unequipping uses the recorded index to find the binder again,
 * so the two calls share state through both the item and the binder.
 */
#include "inventory/framework/CharacterEquipmentHandler.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/framework/CharacterEquipmentTypeBinder.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/ItemName.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::CharacterEquipmentHandler, "Velkin.Pallimor.CharacterEquipmentHandler");

namespace Velkin::Pallimor {

// The path is the model folder followed by the item's name text, which relies on item ids matching
// ItemName values.
std::string CharacterEquipmentHandler::ModelPath(const EquippableInventoryItem& item) {
  return std::string(kModelFolder) + std::string(ItemNameText(static_cast<ItemName>(item.ID())));
}

InventoryPlayer* CharacterEquipmentHandler::Wearer() const {
  return gameObject().GetComponent<InventoryPlayer>();
}

// Returns the first binder whose slot has this index, or null without a player component or a
// match. The pointer refers into the player's own list, so don't keep it across changes to that
// list.
CharacterEquipmentTypeBinder* CharacterEquipmentHandler::FindBinder(uint32_t slotIndex) {
  InventoryPlayer* wearer = Wearer();
  if (wearer == nullptr) return nullptr;
  for (auto& binder : wearer->_equipmentBinders) {
    if (binder.equippableSlot && binder.equippableSlot->index == slotIndex) return &binder;
  }
  return nullptr;
}

engine::GameObject* CharacterEquipmentHandler::Mount(CharacterEquipmentTypeBinder& binder) {
  // A dynamic binder searches by path on each equip. If the search fails, the earlier
  // equipTransform stays in use, and with none set the model hangs on the character itself.
  if (binder.findDynamic && !binder.equipTransformPath.empty()) {
    if (engine::GameObject* found = gameObject().FindChild(binder.equipTransformPath))
      binder.equipTransform = found;
  }
  return binder.equipTransform ? binder.equipTransform.Get() : &gameObject();
}

void CharacterEquipmentHandler::EquipItemVisually(EquippableInventoryItem& item, uint32_t slotIndex) {
  CharacterEquipmentTypeBinder* binder = FindBinder(slotIndex);
  if (binder == nullptr) return;
  // The old model goes before the new one is looked up, so an item without a model still clears
  // the slot's visuals.
  if (binder->currentItem) engine::Remove(binder->currentItem.Get());
  binder->currentItem = nullptr;
  const std::string path = ModelPath(item);
  engine::Templates& templates = engine().Templates();
  if (!templates.Exists(path)) return;
  engine::GameObject* copy = templates.Instantiate(path, Mount(*binder));
  if (copy == nullptr) return;
  copy->transform().LocalPosition(item._equipmentPosition);
  copy->transform().LocalEulerAngles(item._equipmentRotation);
  binder->currentItem = copy;
  // Reached only once a model exists; the early returns above neither set the index nor emit the
  // event.
  item.visuallyEquippedToBinder = static_cast<int32_t>(slotIndex);
  OnEquippedVisually.Emit(item, *binder);
}

void CharacterEquipmentHandler::UnEquipItemVisually(EquippableInventoryItem& item) {
  // A negative index means the item is not shown on any binder, so a repeated call does nothing.
  if (item.visuallyEquippedToBinder < 0) return;
  CharacterEquipmentTypeBinder* binder = FindBinder(static_cast<uint32_t>(item.visuallyEquippedToBinder));
  // Cleared before the null check, so the item forgets its slot even when the binder can't be
  // found.
  item.visuallyEquippedToBinder = -1;
  if (binder == nullptr) return;
  if (binder->currentItem) engine::Remove(binder->currentItem.Get());
  binder->currentItem = nullptr;
  OnUnEquippedVisually.Emit(item, *binder);
}

}  // namespace Velkin::Pallimor

namespace {
// An absent key counts as success and leaves the field at its current value; only a present value
// that can't be read fails.
template <class V>
bool ReadMember(const engine::Json& j, const char* key, V& field, engine::ReferenceResolver& r) {
  auto it = j.find(key);
  return it == j.end() || engine::FieldCodec<V>::Read(*it, field, r);
}
}  // namespace

bool engine::FieldCodec<Velkin::Pallimor::CharacterEquipmentTypeBinder>::Read(
    const Json& j, Velkin::Pallimor::CharacterEquipmentTypeBinder& out, ReferenceResolver& r) {
  if (!j.is_object()) return false;
  // Reading stops at the first failure, and members read before it keep their new values.
  return ReadMember(j, "findDynamic", out.findDynamic, r) &&
         ReadMember(j, "equipTransformPath", out.equipTransformPath, r) &&
         ReadMember(j, "equipTransform", out.equipTransform, r) && ReadMember(j, "rootBone", out.rootBone, r);
}

engine::Json engine::FieldCodec<Velkin::Pallimor::CharacterEquipmentTypeBinder>::Write(
    const Velkin::Pallimor::CharacterEquipmentTypeBinder& binder, ReferenceResolver& r) {
  // Only the setup is written; equippableSlot and currentItem are left out, so a loaded binder
  // doesn't get them from here.
  return Json{{"findDynamic", binder.findDynamic},
              {"equipTransformPath", binder.equipTransformPath},
              {"equipTransform", FieldCodec<Ref<GameObject>>::Write(binder.equipTransform, r)},
              {"rootBone", FieldCodec<Ref<GameObject>>::Write(binder.rootBone, r)}};
}
