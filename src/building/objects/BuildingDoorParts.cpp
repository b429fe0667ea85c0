/*
 * Holds the steps the door volumes share: recognising the player, opening and playing a sound.
 * Whether the door is open lives in the animator's bools, not in these components, so volumes that
 * refer to the same animator see each other's changes.
 */
#include "building/objects/BuildingDoorParts.h"

#include "engine/Contact.h"
#include "hud/AudioSettings.h"

void BuildingDoorParts::Describe(engine::TypeDescription& t) {
  t.Field("door", &BuildingDoorParts::door);
  t.Field("passageWay", &BuildingDoorParts::passageWay);
  t.Field("source", &BuildingDoorParts::source);
  t.Field("doorAnimator", &BuildingDoorParts::doorAnimator);
}

void BuildingDoorParts::OnCreate() {
  // A set door replaces the doorAnimator given as a field.
  if (door) doorAnimator = door->GetComponent<engine::Animator>();
  if (AudioSettings* settings = AudioSettings::Instance()) source = settings->SetMixerSound(source.Get());
}

bool BuildingDoorParts::IsPlayer(const engine::Contact& contact) {
  return contact.other != nullptr && contact.other->CompareTag("Player");
}

void BuildingDoorParts::OpenFrom(std::string_view side, std::string_view other,
                                 const engine::AudioClipPtr& sound) {
  engine::Animator* animator = doorAnimator.Get();
  // With the forward bool set, a backward call ends here, before the passage or the sound is
  // touched.
  if (animator == nullptr || animator->GetBool(other)) return;
  animator->SetBool(side, true);
  if (passageWay) passageWay->SetActive(false);
  Play(sound);
}

void BuildingDoorParts::Play(const engine::AudioClipPtr& sound) {
  if (engine::AudioSource* played = source.Get(); played != nullptr && sound) played->PlayOneShot(sound, 1);
}
