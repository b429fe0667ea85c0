#pragma once
// A pick-up that teaches picking up: until the player has picked one up, an arrow shows at it
// while the player is inside its sphere volume (radius: the maximum interaction distance), and
// the hero-state line says how. Each class reads the stored flag once per run, at the first
// begin step of one of its objects; picking one up stores it for every class.
#include <string_view>

#include "engine/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "locations/pickups/PickUpObject.h"

class TutorialPickUpObject : public PickUpObject {
 public:
  static constexpr std::string_view kHintKey = "HintTwo";
  static constexpr std::string_view kHintTerm = "EventShowMessage/PickUp_Tutorial";

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  engine::Ref<engine::GameObject> hintArrow;
  // The sphere trigger volume on the object, found at the begin step.
  engine::Ref<engine::SphereCollider> hintCollider;

 protected:
  void PickedUp() override;
};
