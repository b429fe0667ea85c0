#pragma once
// A door of a location: closed (tag "Resource", obstacle on, usable) or open (tag "DoorOpen",
// obstacle off, no longer offered to the player), and possibly broken. The location save keeps
// its open and broken flags under its unique name. So far the open and closed states, the use
// that opens a sound door a second later, and the boss fight that its opening starts; sound,
// materials and the repair window come with the doors themselves.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/InteractionObject.h"

namespace engine {
class NavObstacle;
}
namespace Velkin::General {
class Trigger;
}

class DoorObject : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t);

  // A door starts closed, whatever tag the scene gave it.
  void OnCreate() override;
  // A sound door opens a second later (by name, so kinds built on it open their own way).
  void ApplyIteraction() override;
  void Repaired() override { OpenDoor(); }

  // Nothing when already open; starts the boss fight of the door's object.
  virtual void OpenDoor();
  // The same without sound or fight; what a restored state uses.
  virtual void OpenDoorNoSound();
  // Nothing when already closed; plays the clip "Close12".
  void CloseDoor();

  bool IsOpen() const { return _isOpen; }
  // True opens the door silently; false only clears the flag, the door stays as it is.
  void IsOpen(bool value);
  bool IsBroken() const { return isBroken; }
  void IsBroken(bool value) { isBroken = value; }
  const std::string& uniqueName() const { return _uniqueName; }
  void uniqueName(std::string value) { _uniqueName = std::move(value); }

  std::string _uniqueName;
  engine::Ref<engine::NavObstacle> MeshObstracle;  // sic: the scene documents' spelling
  // The usable trigger that opens the repair window (the machines built on doors use it).
  engine::Ref<Velkin::General::Trigger> repairTrigger;
  std::vector<engine::Ref<engine::GameObject>> hiddenRoomObjects;
  bool isBroken = false;
  bool _isOpen = false;

 private:
  void ShowOpen();
};
