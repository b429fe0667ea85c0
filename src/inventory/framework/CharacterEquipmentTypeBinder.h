#pragma once
// Where a worn item shows on the character: the equipment place it belongs to, the transform
// the visible copy goes under (found by path under the character with findDynamic), and the
// copy now shown.
#include <optional>
#include <string>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "inventory/collections/EquippableSlot.h"

namespace Velkin::Pallimor {

struct CharacterEquipmentTypeBinder {
  std::optional<EquippableSlot> equippableSlot;
  bool findDynamic = false;
  std::string equipTransformPath;
  engine::Ref<engine::GameObject> equipTransform;
  engine::Ref<engine::GameObject> rootBone;
  engine::Ref<engine::GameObject> currentItem;
};

}  // namespace Velkin::Pallimor

// In documents: {"findDynamic": true, "equipTransformPath": "Body/HandR", "equipTransform": {"ref": ...},
// "rootBone": {"ref": ...}}. The place comes from the character collection when the player begins.
template <>
struct engine::FieldCodec<Velkin::Pallimor::CharacterEquipmentTypeBinder> {
  static bool Read(const Json& j, Velkin::Pallimor::CharacterEquipmentTypeBinder& out, ReferenceResolver& r);
  static Json Write(const Velkin::Pallimor::CharacterEquipmentTypeBinder& binder, ReferenceResolver& r);
};
