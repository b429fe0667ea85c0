/*
 * Runs a deposit's strokes: the room check comes first, then the shared DepositStrike works
 * directly on this object's fields. PlaySound and ReplaceObject are bound by name and stand apart
 * from the strokes. The source stored by OnCreate serves PlaySound; stroke sounds go through
 * HitEffect::PlayOnce and do not need it.
 */
#include "locations/gathering/MiningObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"
#include "locations/gathering/DepositStrike.h"
#include "locations/gathering/HitEffect.h"

ENGINE_REGISTER(MiningObject);

void MiningObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("HitCount", &MiningObject::HitCount);
  t.Field("Exp", &MiningObject::Exp);
  t.Field("ObjectReplace", &MiningObject::ObjectReplace);
  t.Names("ObjectReplace", engine::ResourceKind::Template);
  t.Field("ParticleObject", &MiningObject::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("ParticleDuration", &MiningObject::ParticleDuration);
  t.Field("SoundHit", &MiningObject::SoundHit);
  t.Field("SoundDestruct", &MiningObject::SoundDestruct);
  t.Count("LootCount", &MiningObject::LootCount);
  t.Field("LootItem", &MiningObject::LootItem);
  // The binding carries a path, so the clip is loaded here first; an argument of another type is
  // ignored.
  t.Method("PlaySound", [](engine::Component& c, const engine::MethodArg& arg) {
    const auto* path = std::get_if<std::string>(&arg);
    if (path == nullptr) return;
    static_cast<MiningObject&>(c).PlaySound(c.engine().Module<engine::Resources>().LoadClip(*path));
  });
  t.Method("ReplaceObject", &MiningObject::ReplaceObject);
}

bool& MiningObject::canPickUp() { return ClassInventoryCheck::Answer<MiningObject>(); }

void MiningObject::OnCreate() { sound = HitEffect::RouteOwnSource(gameObject()); }

bool MiningObject::CheckInventory() {
  // ClassCanPickUp is virtual, so IronMineObject runs this same check against its own flag.
  // LootCount plays no part in the question.
  return ClassInventoryCheck::Check(ClassCanPickUp(),
                                    [this] { return LootGiver::HasRoomFor(LootItem.item); });
}

void MiningObject::ApplyIteraction() {
  // Refused before anything is spent: no experience, no effect, and HitCount stays as it was.
  if (!CheckInventory()) return;
  DepositStrike::Apply(*this);
}

void MiningObject::PlaySound(const engine::AudioClipPtr& clip) {
  if (sound && clip) sound->PlayOneShot(clip);
}

void MiningObject::ReplaceObject() { StartRoutine(Replace()); }

// Unlike the remains left by the last stroke, this copy is temporary and the deposit itself is not
// removed.
engine::Routine MiningObject::Replace() {
  engine::GameObject* copy = ObjectReplace.empty() ? nullptr : engine::Instantiate(ObjectReplace);
  if (copy != nullptr)
    copy->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
  float shown = 0;
  // After ten waits shown is 5.0 and still passes, so an eleventh wait ends the loop at 5.5.
  while (shown <= 5) {
    co_await engine::WaitSeconds{0.5f};
    shown += 0.5f;
  }
  engine::Remove(copy);
}
