/*
 * Drops copies of one template around itself when an object carrying either of the two player
 * components enters its volume.
 */
#include "characters/Spawners/SpawnerTrigger.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "platform/Services.h"
#include "starterkit/game/PlayerManagerKR.h"
#include "starterkit/game/PlayerSave.h"

ENGINE_REGISTER(SpawnerTrigger);

void SpawnerTrigger::Describe(engine::TypeDescription& t) {
  t.Field("ObjectSpawn", &SpawnerTrigger::ObjectSpawn);
  t.Field("DestroyAfterActive", &SpawnerTrigger::DestroyAfterActive);
  t.Field("Duration", &SpawnerTrigger::Duration);
  t.Field("radius", &SpawnerTrigger::radius);
  t.Field("SpawnNum", &SpawnerTrigger::SpawnNum);
}

void SpawnerTrigger::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr) return;
  if (contact.other->GetComponent<PlayerManagerKR>() == nullptr &&
      contact.other->GetComponent<PlayerSave>() == nullptr)
    return;
  // Spawn still uses this object's transform after the request, so the removal must not take
  // effect before Spawn returns. The object goes even if nothing is spawned; with the flag off,
  // each entry spawns again.
  if (DestroyAfterActive) engine().Remove(&gameObject());
  Spawn();
}

void SpawnerTrigger::Spawn() {
  if (ObjectSpawn.empty() || SpawnNum <= 0) return;
  engine::Templates& templates = engine().Templates();
  if (!templates.Exists(ObjectSpawn)) {
    platform::Current().Log().Error("Resource " + ObjectSpawn + " not exitst");
    return;
  }
  platform::Random& random = platform::Current().Random();
  const glm::vec3 at = transform().Position();
  for (int32_t i = 0; i < SpawnNum; ++i) {
    // The draw is in whole numbers: radius 1 gives -1 or 0 on each axis, so several copies can
    // land on the same place.
    const auto x = static_cast<float>(random.Range(-radius, radius));
    const auto z = static_cast<float>(random.Range(-radius, radius));
    engine::GameObject* copy =
        templates.Instantiate(ObjectSpawn, at + glm::vec3(x, at.y, z), transform().Rotation(), nullptr);
    // With a Duration of 0 or less the copies stay.
    if (copy != nullptr && Duration > 0) engine().Remove(copy, Duration);
  }
}
