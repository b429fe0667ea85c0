/*
 * Moves a door between open and closed, with ShowOpen and ShowClosed keeping the flag, tag,
 * material, obstacle and usability in step. A use enters at ApplyIteraction, which either
 * schedules OpenDoor or hands the door to the repair window, whose result returns through
 * Repaired. OpenDoorNoSound reaches ShowOpen by a shorter path. The interaction icon is held
 * outside the individual doors, in DoorShared.
 */
#include "locations/doors/DoorObject.h"

#include "characters/Enemies/BossFight.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "inventory/triggers/Trigger.h"
#include "locations/doors/BunkerDoor.h"
#include "platform/Services.h"
#include "quests/RepairUI.h"

ENGINE_REGISTER(DoorObject);

namespace {

struct DoorShared {
  engine::SpritePtr icon;
};

// With platform services installed, the icon belongs to the current services object, so it follows
// whichever one is current. Otherwise a function-level static holds it for the life of the
// process.
DoorShared& Shared() {
  if (platform::Installed()) return platform::Current().State<DoorShared>();
  static DoorShared without_services;
  return without_services;
}

}  // namespace

void DoorObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("DoorRenderer", &DoorObject::DoorRenderer);
  t.Field("OpenDoorMaterial", &DoorObject::OpenDoorMaterial);
  t.Field("CloseDoorMaterial", &DoorObject::CloseDoorMaterial);
  t.Field("_uniqueName", &DoorObject::_uniqueName);
  t.Field("MeshObstracle", &DoorObject::MeshObstracle);
  t.Field("hiddenRoomObjects", &DoorObject::hiddenRoomObjects);
  t.Field("isBroken", &DoorObject::isBroken);
  t.Field("_isOpen", &DoorObject::_isOpen);
  t.Field("repairTrigger", &DoorObject::repairTrigger);
  t.Method("OpenDoor", &DoorObject::OpenDoor);
  t.Method("OpenDoorNoSound", &DoorObject::OpenDoorNoSound);
  t.Method("CloseDoor", &DoorObject::CloseDoor);
}

engine::SpritePtr& DoorObject::InteractionIcon() { return Shared().icon; }

void DoorObject::FillInteractionIcon(std::string_view sprite) {
  if (InteractionIcon()) return;
  if (engine::Resources* resources = engine::Resources::Current())
    InteractionIcon() = resources->LoadSprite(sprite);
}

void DoorObject::OnCreate() {
  bunkerDoor = gameObject().GetComponent<BunkerDoor>();
  gameObject().Tag("Resource");
  if (auto* renderer = DoorRenderer.Get()) renderer->material(CloseDoorMaterial);
  // Finding a trigger sets the broken flag, but finding none leaves the flag as the scene set it.
  // CreateInteracting differs: it overwrites the flag in both cases.
  if (auto* trigger = gameObject().GetComponent<Velkin::General::Trigger>()) {
    repairTrigger = trigger;
    isBroken = true;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    if (AudioSettings* settings = AudioSettings::Instance()) settings->SetMixerSound(source);
    audioSource = source;
  }
  FillInteractionIcon(kIcon);
}

void DoorObject::CreateInteracting(std::string_view icon) {
  // A trigger on the object replaces the one wired in the scene; with none there, the scene's
  // reference stays and still counts for the flag below.
  if (auto* trigger = gameObject().GetComponent<Velkin::General::Trigger>()) repairTrigger = trigger;
  isBroken = static_cast<bool>(repairTrigger);
  gameObject().Tag("Resource");
  interactionType = InteractionType::Interacting;
  FillInteractionIcon(icon);
}

void DoorObject::ApplyIteraction() {
  if (!isBroken) {
    // The name matches the one registered in Describe. Using the door twice within the second
    // schedules two calls, and the _isOpen test in OpenDoor turns the second into nothing.
    Invoke("OpenDoor", 1);
    return;
  }
  // Saved data may mark a door broken that has no trigger: such a door does nothing.
  Tessaro::Inventory::RepairUI::Request(repairTrigger.Get(), this);
}

void DoorObject::OpenDoor() {
  if (_isOpen) return;
  if (auto* source = audioSource.Get()) source->Play();
  ShowOpen();
  // The fight starts only on this path, so a door restored as open through OpenDoorNoSound does
  // not start it again.
  if (auto* fight = gameObject().GetComponent<BossFight>()) fight->StartFight();
}

void DoorObject::OpenDoorNoSound() {
  if (_isOpen) return;
  ShowOpen();
}

void DoorObject::ShowOpen() {
  // An Animator takes precedence; the Animation component is tried only when there is none. A door
  // with neither still opens, just without movement.
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
    animator->SetTrigger("Open");
  } else if (auto* animation = gameObject().GetComponent<engine::Animation>()) {
    animation->Play();
  }
  _isOpen = true;
  for (const auto& cover : hiddenRoomObjects) {
    if (cover) cover->SetActive(false);
  }
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(false);
  canInteract = false;
  gameObject().Tag("DoorOpen");
  if (auto* renderer = DoorRenderer.Get()) renderer->material(OpenDoorMaterial);
}

void DoorObject::CloseDoor() {
  if (!_isOpen) return;
  if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play("Close12");
  ShowClosed();
}

// Reverses ShowOpen for the flag, obstacle, usability, tag and material. The objects in
// hiddenRoomObjects are not touched, so a room once revealed stays revealed.
void DoorObject::ShowClosed() {
  _isOpen = false;
  if (auto* obstacle = MeshObstracle.Get()) obstacle->Enabled(true);
  canInteract = true;
  gameObject().Tag("Resource");
  if (auto* renderer = DoorRenderer.Get()) renderer->material(CloseDoorMaterial);
}

void DoorObject::IsOpen(bool value) {
  // OpenDoorNoSound has to run before the assignment below: it returns at once when _isOpen is
  // already true, so setting the flag first would leave the door looking closed.
  if (value) OpenDoorNoSound();
  _isOpen = value;
}
