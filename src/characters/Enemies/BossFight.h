#pragma once
// The start hook of a boss fight, called by the door that opens onto it; what the fight does is
// its subclass's.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class BossFight : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  virtual void StartFight() {}

  engine::Ref<engine::GameObject> BossSpawnPoint;
  engine::Ref<engine::GameObject> BossObject;
};
