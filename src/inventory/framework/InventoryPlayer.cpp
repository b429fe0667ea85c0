#include "inventory/framework/InventoryPlayer.h"

#include "engine/GameObject.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/CharacterEquipmentHandler.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryPlayer, "Velkin.Pallimor.InventoryPlayer");

namespace Velkin::Pallimor {

void InventoryPlayer::Describe(engine::TypeDescription& t) {
  t.Field("_equipmentBinders", &InventoryPlayer::_equipmentBinders);
  t.Field("_equipmentHandler", &InventoryPlayer::_equipmentHandler);
  t.Field("_characterUI", &InventoryPlayer::_characterUI);
  t.Field("_inventoryCollections", &InventoryPlayer::_inventoryCollections);
  t.Field("_skillbarCollection", &InventoryPlayer::_skillbarCollection);
}

CharacterEquipmentHandler* InventoryPlayer::equipmentHandler() {
  if (!_equipmentHandler) _equipmentHandler = gameObject().GetComponent<CharacterEquipmentHandler>();
  return _equipmentHandler.Get();
}

}  // namespace Velkin::Pallimor
