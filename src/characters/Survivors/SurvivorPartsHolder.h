#pragma once
// The parts of one survivor body model: what worn armour hides or shows, the hand mount of the
// weapon, the pelvis a corpse is laid by, and the model's ragdoll.
#include "characters/Ragdoll/RagdollLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class SurvivorPartsHolder : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::GameObject> Head;
  engine::Ref<engine::GameObject> Arms;
  engine::Ref<engine::GameObject> Hands;
  engine::Ref<engine::GameObject> Body;
  engine::Ref<engine::GameObject> Legs;
  engine::Ref<engine::GameObject> Feet;
  engine::Ref<engine::GameObject> Glasses;
  engine::Ref<engine::GameObject> Cigar;
  engine::Ref<engine::GameObject> WeaponEquipTransform;
  engine::Ref<engine::GameObject> Pelvis;
  engine::Ref<Ragdoll::RagdollLoader> ragdollLoader;
};
