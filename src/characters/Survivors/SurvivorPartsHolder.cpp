/*
 * Registers the references to a body model's parts by name; the component has no behaviour of its
 * own, and a part added to the class needs its own line here to be registered too.
 */
#include "characters/Survivors/SurvivorPartsHolder.h"

ENGINE_REGISTER(SurvivorPartsHolder);

void SurvivorPartsHolder::Describe(engine::TypeDescription& t) {
  t.Field("Head", &SurvivorPartsHolder::Head);
  t.Field("Arms", &SurvivorPartsHolder::Arms);
  t.Field("Hands", &SurvivorPartsHolder::Hands);
  t.Field("Body", &SurvivorPartsHolder::Body);
  t.Field("Legs", &SurvivorPartsHolder::Legs);
  t.Field("Feet", &SurvivorPartsHolder::Feet);
  t.Field("Glasses", &SurvivorPartsHolder::Glasses);
  t.Field("Cigar", &SurvivorPartsHolder::Cigar);
  t.Field("WeaponEquipTransform", &SurvivorPartsHolder::WeaponEquipTransform);
  t.Field("Pelvis", &SurvivorPartsHolder::Pelvis);
  t.Field("ragdollLoader", &SurvivorPartsHolder::ragdollLoader);
}
