#pragma once
// The registry of a location or home scene. So far the characters of the scene: each adds
// itself at its first frame and stays listed after death, so readers skip the dead and the gone.
#include <vector>

#include "characters/BaseCharacterController.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"

class LocationSettings : public engine::SingleInstance<LocationSettings> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  std::vector<engine::Ref<BaseCharacterController>> EnemyBaseControllers;
};
