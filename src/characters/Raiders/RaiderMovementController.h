#pragma once
// The raider's mover: it hunts from its first frame, shoots within reach on a clear line, and
// when only a partial path leads to the player it wrecks the ruinable building it touches, or
// walks up to the path's end. The buildings whose volumes it touches are kept in touch order.
#include <glm/glm.hpp>
#include <vector>

#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/Ref.h"

class BuildingController;
class RaiderCharacterController;

class RaiderMovementController : public SurvivorMovementController {
 public:
  static constexpr float kChaseStopping = 0.2f;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  // The survivor start, then the hunt.
  void OnBegin() override;
  void OnFrame() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  // Toward the last corner of a complete or a partial path to the player.
  bool MoveToPlayer(float stoppingDistance) override;
  void HauntPlayer() override;
  // Puts the wrecking tool away first.
  void PerformAttack() override;
  void PerformWreckingHit();
  // Drops buildings that are gone or already wrecked; the first one left is the one hit.
  void PruneBuildings();

  engine::Ref<RaiderCharacterController> raiderController;
  std::vector<engine::Ref<BuildingController>> CollidedDestructableObjects;

 private:
  // Faces a point taken at the raider's own height.
  void FaceFlat(const glm::vec3& point);
  static BuildingController* RuinableBuilding(const engine::Contact& contact);
};
