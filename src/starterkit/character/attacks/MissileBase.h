#pragma once
// The kit's projectile: flies along its facing, lives a few seconds, and on its first contact
// with a solid object of another tag than its owner's applies its damage and goes.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class MissileBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;
  void OnContactEnter(const engine::Contact& contact) override;

  int32_t Damage = 0;
  engine::Ref<engine::GameObject> Owner;
  std::string ExplosiveObject;
  float Speed = 4;
  float LifeTime = 3;
};
