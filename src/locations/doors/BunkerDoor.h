#pragma once
// The bunker's inner door, opened by the scene's wiring (a button or an animation event): its
// animation plays and the hidden rooms behind it are uncovered. Its open flag is not saved. So
// far what the hidden rooms need.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class NavObstacle;
}

class BunkerDoor : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Nothing when already open; else the animation, every hidden room's cover opened, the
  // obstacle off.
  void OpenDoor();

  bool isOpen = false;
  engine::Ref<engine::NavObstacle> MeshObstracle;  // sic: the scene documents' spelling
  // Objects carrying a hidden room's cover.
  std::vector<engine::Ref<engine::GameObject>> hiddenRoomObjects;
};
