#pragma once
// A pick-up that teaches picking up: until the player has picked one up, an arrow shows at it
// while the player is inside its sphere volume (radius: the maximum interaction distance), and
// the hero-state line says how. Each class reads the stored flag once per run, at the first
// begin step of one of its objects; picking one up stores it for every class.
#include <string_view>

#include "engine/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "locations/pickups/PickUpObject.h"
#include "platform/Services.h"

class TutorialPickUpObject : public PickUpObject {
 public:
  static constexpr std::string_view kHintKey = "HintTwo";
  static constexpr std::string_view kHintTerm = "EventShowMessage/PickUp_Tutorial";

  // The tutorial's statics of one class.
  struct Tutorial {
    // The stored flag has been read in this run.
    bool hintGet = false;
    // The tutorial is done.
    bool hintTwo = false;
  };

  static void Describe(engine::TypeDescription& t);
  // Each class's own, kept with the installed services (a run of the app).
  virtual Tutorial& tutorial() = 0;

  void OnBegin() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  engine::Ref<engine::GameObject> hintArrow;
  // The sphere trigger volume on the object, found at the begin step.
  engine::Ref<engine::SphereCollider> hintCollider;

 protected:
  void PickedUp() override;

  template <class Kind>
  static Tutorial& TutorialOf() {
    if (platform::Installed()) return platform::Current().State<OfClass<Kind>>();
    static OfClass<Kind> without_services;
    return without_services;
  }

 private:
  template <class Kind>
  struct OfClass : Tutorial {};
};
