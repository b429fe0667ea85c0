#pragma once
// A radio in a location: a working one opens the radio window when used; a broken one (it has a
// repair trigger) opens the repair window, and its repair makes it work. The location save keeps
// its broken flag under its unique name.
#include <string>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace Velkin::General {
class Trigger;
}

class RadioObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);

  // Shared by every radio (kept with the installed services); the first radio fills it.
  static engine::SpritePtr& InteractionIcon();
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }

  void OnCreate() override;
  void ApplyIteraction() override;
  // A completed repair clears the broken flag, so the radio window opens from then on (and the
  // location save stores it working).
  void Repaired() override { isBroken = false; }

  bool IsBroken() const { return isBroken; }
  void IsBroken(bool value) { isBroken = value; }
  const std::string& uniqueName() const { return _uniqueName; }
  void uniqueName(std::string value) { _uniqueName = std::move(value); }

  std::string _uniqueName;
  bool isBroken = false;
  engine::Ref<Velkin::General::Trigger> repairTrigger;
};
