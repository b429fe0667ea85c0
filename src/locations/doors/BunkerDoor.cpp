/*
 * Opens the door once: OpenDoor plays the animation, opens the hidden rooms and disables the
 * navigation obstacle, with isOpen barring a second run.
 */
#include "locations/doors/BunkerDoor.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavObstacle.h"
#include "locations/neighbor/HiddenRoom.h"
#include "platform/Services.h"

ENGINE_REGISTER(BunkerDoor);

void BunkerDoor::Describe(engine::TypeDescription& t) {
  t.Field("isOpen", &BunkerDoor::isOpen);
  t.Field("MeshObstracle", &BunkerDoor::MeshObstracle);
  t.Field("hiddenRoomObjects", &BunkerDoor::hiddenRoomObjects);
  t.Method("OpenDoor", &BunkerDoor::OpenDoor);
}

void BunkerDoor::OpenDoor() {
  if (isOpen) return;
  if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play();
  platform::Current().Log().Info("isOpen");
  // Set before the rooms are opened, so a call coming back from one of them returns at once.
  isOpen = true;
  for (const auto& cover : hiddenRoomObjects) {
    // Empty references and objects without a HiddenRoom are skipped.
    if (auto* room = cover ? cover->GetComponent<HiddenRoom>() : nullptr) room->OpenRoom();
  }
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(false);
}
