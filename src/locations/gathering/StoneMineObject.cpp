/*
 * Keeps a deposit's data and stroke logic on a plain component, with a room check of its own in
 * place of ClassInventoryCheck. The flags canPickUp and hasChecked are shared by the stone blocks:
 * the first check asks LootGiver about that block's item, and later checks reuse the answer until
 * hasChecked is set back to false.
 */
#include "locations/gathering/StoneMineObject.h"

#include "engine/GameObject.h"
#include "locations/LootGiver.h"
#include "locations/gathering/DepositStrike.h"
#include "locations/gathering/HitEffect.h"
#include "platform/Services.h"

ENGINE_REGISTER(StoneMineObject);

namespace {

// Its own pair of flags: it shares nothing with the interactables.
struct StoneMineState {
  bool canPickUp = false;
  bool hasChecked = false;
};

// With platform services installed the flags belong to those services; otherwise one static pair
// lasts for the whole process. An answer stored in one place is not seen in the other.
StoneMineState& Shared() {
  if (platform::Installed()) return platform::Current().State<StoneMineState>();
  static StoneMineState without_services;
  return without_services;
}

}  // namespace

// The base is Component, not InteractionObject, so the interaction fields have to be listed here
// too.
void StoneMineObject::Describe(engine::TypeDescription& t) {
  t.Field("RequiredInstrument", &StoneMineObject::RequiredInstrument);
  t.Field("ObjectPoint", &StoneMineObject::ObjectPoint);
  t.Field("MinimumInteractionDistance", &StoneMineObject::MinimumInteractionDistance);
  t.Field("MaximumInteractionDistance", &StoneMineObject::MaximumInteractionDistance);
  t.Field("InteractionPosition", &StoneMineObject::InteractionPosition);
  t.Field("InstrumentDurabilityChange", &StoneMineObject::InstrumentDurabilityChange);
  t.Field("interactionType", &StoneMineObject::interactionType);
  t.Field("ObjectName", &StoneMineObject::ObjectName);
  t.Field("InteractionTime", &StoneMineObject::InteractionTime);
  t.Field("canInteract", &StoneMineObject::canInteract);
  t.Field("HitCount", &StoneMineObject::HitCount);
  t.Field("Exp", &StoneMineObject::Exp);
  t.Field("ObjectReplace", &StoneMineObject::ObjectReplace);
  t.Names("ObjectReplace", engine::ResourceKind::Template);
  t.Field("ParticleObject", &StoneMineObject::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("ParticleDuration", &StoneMineObject::ParticleDuration);
  t.Field("SoundHit", &StoneMineObject::SoundHit);
  t.Field("SoundDestruct", &StoneMineObject::SoundDestruct);
  t.Count("LootCount", &StoneMineObject::LootCount);
  t.Field("LootItem", &StoneMineObject::LootItem);
}

bool& StoneMineObject::canPickUp() { return Shared().canPickUp; }

bool& StoneMineObject::hasChecked() { return Shared().hasChecked; }

void StoneMineObject::OnCreate() { sound = HitEffect::RouteOwnSource(gameObject()); }

bool StoneMineObject::CheckInventory() {
  // canPickUp means nothing until hasChecked is true: its initial false is not an answer.
  if (!hasChecked()) {
    canPickUp() = LootGiver::HasRoomFor(LootItem.item);
    hasChecked() = true;
  }
  return canPickUp();
}

void StoneMineObject::ApplyIteraction() {
  if (!CheckInventory()) return;
  // The template reaches the fields by name, so renaming HitCount, LootItem or canInteract stops
  // this call from compiling.
  DepositStrike::Apply(*this);
}
