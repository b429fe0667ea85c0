/*
 * Connects a tree to the shared felling code: ApplyIteraction asks for room, then ApplyDamage
 * hands the tree to TreeStrike, which changes its fields in place. The room answer is held per
 * class, not per tree.
 */
#include "locations/gathering/PineTreeObject.h"

#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"
#include "locations/gathering/HitEffect.h"
#include "locations/gathering/TreeStrike.h"

ENGINE_REGISTER(PineTreeObject);

void PineTreeObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("InteractionIncon", &PineTreeObject::InteractionIncon);
  t.Field("HitCount", &PineTreeObject::HitCount);
  t.Field("Exp", &PineTreeObject::Exp);
  t.Field("ObjectReplace", &PineTreeObject::ObjectReplace);
  t.Names("ObjectReplace", engine::ResourceKind::Template);
  t.Field("ObjectDestroy", &PineTreeObject::ObjectDestroy);
  t.Field("TimeObjectDestroy", &PineTreeObject::TimeObjectDestroy);
  t.Field("ParticleObject", &PineTreeObject::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("ParticleDuration", &PineTreeObject::ParticleDuration);
  t.Field("SoundHit", &PineTreeObject::SoundHit);
  t.Field("SoundDestruct", &PineTreeObject::SoundDestruct);
  t.Count("LootCount", &PineTreeObject::LootCount);
  t.Field("LootItem", &PineTreeObject::LootItem);
}

bool& PineTreeObject::canPickUp() { return ClassInventoryCheck::Answer<PineTreeObject>(); }

void PineTreeObject::OnCreate() { sound = HitEffect::RouteOwnSource(gameObject()); }

bool PineTreeObject::CheckInventory() {
  return ClassInventoryCheck::Check(canPickUp(), [this] { return LootGiver::HasRoomFor(LootItem.item); });
}

void PineTreeObject::ApplyIteraction() {
  // A refused stroke leaves HitCount and experience untouched, so the tree can be finished later.
  if (CheckInventory()) ApplyDamage();
}

// Checks no room itself, so a direct call strikes in any case. Kind::Tree makes the last stroke
// play the hit sound along with the destruction sound, and hides the radar marker instead of
// clearing its isActive.
void PineTreeObject::ApplyDamage() { TreeStrike::Apply(*this, TreeStrike::Kind::Tree); }
