/*
 * Runs a trap whose working state outlasts the visit. OnCreate reads the stored flag and switches
 * the trap on or off; an interaction passes the trap to the repair window, and Repaired leads to
 * DisableTrap, which stores the flag for next time.
 */
#include "characters/Hazards/ElectricTrapObject.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/Trigger.h"
#include "platform/Services.h"
#include "quests/RepairUI.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(ElectricTrapObject);

namespace {

struct TrapShared {
  engine::SpritePtr icon;
};

// With services installed the icon lives in their state and is shared through them; otherwise a
// function-local static holds it for the process.
TrapShared& Shared() {
  if (platform::Installed()) return platform::Current().State<TrapShared>();
  static TrapShared without_services;
  return without_services;
}

}  // namespace

void ElectricTrapObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("ElectricEffect", &ElectricTrapObject::ElectricEffect);
  t.Field("ElectricDamageObject", &ElectricTrapObject::ElectricDamageObject);
  t.Field("_uniqueName", &ElectricTrapObject::_uniqueName);
  t.Method("EnableTrap", &ElectricTrapObject::EnableTrap);
  t.Method("DisableTrap", &ElectricTrapObject::DisableTrap);
}

engine::SpritePtr& ElectricTrapObject::TrapIcon() { return Shared().icon; }

void ElectricTrapObject::OnCreate() {
  // A failed load leaves the icon empty, so the next trap created tries again.
  if (!TrapIcon()) {
    if (engine::Resources* resources = engine::Resources::Current())
      TrapIcon() = resources->LoadSprite("icon_craft");
  }
  // Must come before DisableTrap, which replaces this tag for a trap already repaired.
  gameObject().Tag("Trap");
  interactionType = InteractionType::Interacting;
  // The unique name is the storage key: two traps with the same name would share one repaired
  // flag, and a renamed trap starts unrepaired.
  isRepaired = PlayerPrefsX::GetBool(_uniqueName, false);
  if (isRepaired) {
    DisableTrap();
  } else {
    EnableTrap();
  }
  if (auto* trigger = gameObject().GetComponent<Velkin::General::Trigger>()) {
    repairTrigger = trigger;
    isBroken = true;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    AudioSettings* settings = AudioSettings::Instance();
    audioSource = settings != nullptr ? settings->SetMixerSound(source) : source;
  }
}

void ElectricTrapObject::Sparks(bool on) {
  engine::GameObject* effect = ElectricEffect.Get();
  engine::ParticleSystem* sparks =
      effect != nullptr ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
  // The effect object and its particle system are both optional; without them the trap works with
  // no sparks.
  if (sparks == nullptr) return;
  if (on) {
    sparks->Play();
  } else {
    sparks->Stop();
  }
}

// Does not reverse DisableTrap: the tag, isRepaired and the stored flag stay as they are.
void ElectricTrapObject::EnableTrap() {
  Sparks(true);
  if (auto* zone = ElectricDamageObject.Get()) zone->SetActive(true);
}

void ElectricTrapObject::DisableTrap() {
  if (auto* zone = ElectricDamageObject.Get()) zone->SetActive(false);
  Sparks(false);
  gameObject().Tag("Untagged");
  isRepaired = true;
  PlayerPrefsX::SetBool(_uniqueName, true);
}

void ElectricTrapObject::ApplyIteraction() {
  if (!isBroken) return;
  if (auto* trigger = repairTrigger.Get()) trigger->Use();
  if (auto* manager = Velkin::Pallimor::InventoryManager::instance()) {
    // The window must be told which trap it serves; without a manager or a window only the trigger
    // is used.
    if (auto* window = manager->repair.Get()) window->SetInteract(this);
  }
}
