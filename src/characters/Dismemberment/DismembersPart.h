#pragma once
// The loose copy of a severable body part: inactive until its part is severed. Switched on, it
// bleeds once, lets its bodies spin down, and after 10 s switches itself off for good.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class DismembersPart : public engine::Component {
 public:
  static constexpr int countBlood = 1;
  static constexpr float timeLifeBlood = 7;
  static constexpr float heightBlood = 1;
  static constexpr float timeFade = 10;
  // Angular drag each body gains per second, without limit.
  static constexpr float kAngularDragGain = 0.8f;
  static constexpr const char* kBloodTemplate = "Blood";

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

  // The main body; null when there is none.
  engine::Rigidbody* GetMainRigidbody() const;
  // Authoring: the bodies and colliders found on the copy and below it.
  void Fill();

  engine::Ref<engine::GameObject> bloodPoint;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  std::vector<engine::Ref<engine::Collider>> colliders;
  std::vector<engine::Ref<engine::GameObject>> componentsOnDeactive;

 private:
  engine::Routine Bleed();
};
