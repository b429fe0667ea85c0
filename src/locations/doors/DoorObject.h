#pragma once
// A door of a location: closed (tag "Resource", closed material, obstacle on, usable) or open
// (tag "DoorOpen", open material, obstacle off, no longer offered to the player), and possibly
// broken: a door carrying a usable trigger starts broken, its use opens the repair window, and
// the repair opens it. The location save keeps its open and broken flags under its unique name.
// Also the base of the card door, the terminal door and the repairable machines.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Material.h"
#include "locations/InteractionObject.h"

namespace engine {
class AudioSource;
class NavObstacle;
class Renderer;
}  // namespace engine
namespace Velkin::General {
class Trigger;
}
class BunkerDoor;

class DoorObject : public InteractionObject {
 public:
  static constexpr std::string_view kIcon = "icon_opendoor";
  // What the machines built on the door load into the family's icon.
  static constexpr std::string_view kMachineIcon = "icon_craft";

  static void Describe(engine::TypeDescription& t);

  // One icon for the whole family (doors and the machines built on them), filled by the first
  // member created while it is empty: whichever kind comes first decides it.
  static engine::SpritePtr& InteractionIcon();
  engine::SpritePtr GetInteractionIcon() override { return InteractionIcon(); }
  // Loads that sprite into the family's icon when it is still empty.
  static void FillInteractionIcon(std::string_view sprite);

  // A door starts closed, whatever tag the scene gave it, and broken when it has a trigger.
  void OnCreate() override;
  // A sound door opens a second later (by name, so kinds built on it open their own way); a
  // broken one opens the repair window for itself.
  void ApplyIteraction() override;
  // Opens the door; the broken flag stays.
  void Repaired() override { OpenDoor(); }

  // Nothing when already open; the sound, and the boss fight of the door's object.
  virtual void OpenDoor();
  // The same without sound or fight; what a restored state uses.
  virtual void OpenDoorNoSound();
  // Nothing when already closed; plays the clip "Close12". Not virtual: a caller holding a
  // DoorObject closes it this way.
  void CloseDoor();

  bool IsOpen() const { return _isOpen; }
  // True opens the door silently; false only clears the flag, the door stays as it is.
  void IsOpen(bool value);
  bool IsBroken() const { return isBroken; }
  void IsBroken(bool value) { isBroken = value; }
  const std::string& uniqueName() const { return _uniqueName; }
  void uniqueName(std::string value) { _uniqueName = std::move(value); }

  engine::Ref<engine::Renderer> DoorRenderer;
  engine::MaterialPtr OpenDoorMaterial;
  engine::MaterialPtr CloseDoorMaterial;
  std::string _uniqueName;
  engine::Ref<engine::NavObstacle> MeshObstracle;  // sic: the scene documents' spelling
  std::vector<engine::Ref<engine::GameObject>> hiddenRoomObjects;
  bool isBroken = false;
  bool _isOpen = false;
  engine::Ref<BunkerDoor> bunkerDoor;
  // The usable trigger that opens the repair window.
  engine::Ref<Velkin::General::Trigger> repairTrigger;
  engine::Ref<engine::AudioSource> audioSource;

 protected:
  // The creation of the kinds used by `Interacting` (the terminal door, the machines) in place of
  // the door's: the trigger on the object, else the scene's, is the repair trigger and decides the
  // broken flag; tag "Resource"; the family's icon from that sprite when empty.
  void CreateInteracting(std::string_view icon);
  // The closed state without the closing clip: flag, obstacle on, usable, "Resource", material.
  void ShowClosed();

 private:
  void ShowOpen();
};
