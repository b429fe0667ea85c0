/*
 * Describes a harvestable object's data and delegates its behaviour. OnCreate obtains the hit
 * sound's source from HitEffect, and a use passes the object to TreeStrike, which works from the
 * fields registered here.
 */
#include "locations/gathering/CuttingObject.h"

#include "locations/ClassInventoryCheck.h"
#include "locations/gathering/HitEffect.h"
#include "locations/gathering/TreeStrike.h"

ENGINE_REGISTER(CuttingObject);

void CuttingObject::Describe(engine::TypeDescription& t) {
  // The base class registers its own fields first, so a scene can set those as well as the ones
  // below.
  InteractionObject::Describe(t);
  t.Field("InteractionIncon", &CuttingObject::InteractionIncon);
  t.Field("HitCount", &CuttingObject::HitCount);
  t.Field("Exp", &CuttingObject::Exp);
  t.Field("InteractionDistance", &CuttingObject::InteractionDistance);
  t.Field("ObjectReplace", &CuttingObject::ObjectReplace);
  t.Names("ObjectReplace", engine::ResourceKind::Template);
  t.Field("ObjectDestroy", &CuttingObject::ObjectDestroy);
  t.Field("TimeObjectDestroy", &CuttingObject::TimeObjectDestroy);
  t.Field("ParticleObject", &CuttingObject::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("ParticleDuration", &CuttingObject::ParticleDuration);
  t.Field("SoundHit", &CuttingObject::SoundHit);
  t.Field("SoundDestruct", &CuttingObject::SoundDestruct);
  t.Count("LootCount", &CuttingObject::LootCount);
  t.Field("LootItem", &CuttingObject::LootItem);
  t.Field("requiredInstrument", &CuttingObject::requiredInstrument);
}

// The lookup takes the class and no instance, so cutting objects share one answer, and the
// returned reference lets a caller change it for all of them.
bool& CuttingObject::canPickUp() { return ClassInventoryCheck::Answer<CuttingObject>(); }

void CuttingObject::OnCreate() { sound = HitEffect::RouteOwnSource(gameObject()); }

// Kind::Cut is what tells the shared strike code which sort of object it was given.
void CuttingObject::ApplyIteraction() { TreeStrike::Apply(*this, TreeStrike::Kind::Cut); }
