#pragma once
// A sparking electric trap the player switches off at the repair window. While it works its
// damage zone is shown; once repaired it stays off on every later visit (a stored bool under
// its unique name). A trap without a repair trigger is never broken and cannot be repaired.
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace engine {
class AudioSource;
}
namespace Velkin::General {
class Trigger;
}

class ElectricTrapObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);
  // Shared by every trap; loaded once from "icon_craft".
  static engine::SpritePtr& TrapIcon();

  void OnCreate() override;
  engine::SpritePtr GetInteractionIcon() override { return TrapIcon(); }
  // A broken trap opens the repair window for itself; otherwise nothing.
  void ApplyIteraction() override;
  void Repaired() override { DisableTrap(); }

  void EnableTrap();
  // Off for good: the zone hidden, the sparks stopped, untagged, stored as repaired.
  void DisableTrap();

  const std::string& uniqueName() const { return _uniqueName; }
  bool IsBroken() const { return isBroken; }

  engine::Ref<engine::GameObject> ElectricEffect;
  engine::Ref<engine::GameObject> ElectricDamageObject;
  std::string _uniqueName;
  bool isBroken = false;
  engine::Ref<Velkin::General::Trigger> repairTrigger;
  engine::Ref<engine::AudioSource> audioSource;
  bool isRepaired = false;

 private:
  void Sparks(bool on);
};
