#pragma once
// The night visitor's mover: an enemy mover that walks to the first door of the base and waits
// there, hunts the player who comes within 8 units, and at dawn or the player's death walks off
// to the farthest exit and disappears within 5 units of it. Its hunting step is the enemy's, but
// unaware of the player it makes for the door instead of home.
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "characters/EnemyMovementController.h"
#include "characters/NightGuests/NightGuestsControl.h"
#include "engine/Ref.h"

class AdditionalControllerNightGuests : public EnemyMovementController {
 public:
  static constexpr float kGoneDistance = 5;
  static constexpr float kDoorSearch = 1;
  static constexpr float kDoorStop = 2;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  void ReturnToDeath();
  void HuntingToHero(bool active);

  engine::Ref<NightGuestsControl> ngScript;
  engine::Ref<engine::GameObject> hero;
  float distanceToDestroyPoint = 0;
  bool heroIsAlive = false;
  // The controller's list itself: every refill shows here.
  std::shared_ptr<NightGuestsControl::ObjectList> doors;

 protected:
  // Not hunting and farther than 8 from the player (no sneaking test): walk to the first door.
  bool UnawareStep() override;

 private:
  // The exit chosen when it set off: the farthest from where it stood then.
  glm::vec3 Exit();

  std::optional<glm::vec3> exit_;
};
