/*
 * Indexes the scene's wrecking models by object name once at creation, then answers lookups from
 * that index, so objects added to PoolObjects later are not found.
 */
#include "locations/neighbor/NeighborObjectPool.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Services.h"

ENGINE_REGISTER(NeighborObjectPool);

void NeighborObjectPool::Describe(engine::TypeDescription& t) {
  t.Field("PoolObjects", &NeighborObjectPool::PoolObjects);
}

NeighborObjectPool* NeighborObjectPool::Instance() {
  return engine::FindObjectOfType<NeighborObjectPool>(true);
}

void NeighborObjectPool::OnCreate() {
  for (const auto& object : PoolObjects) {
    if (!object) continue;
    // emplace leaves an existing entry alone, so list order decides which of two equal names is
    // served.
    if (!byName_.emplace(object->Name(), object).second) {
      platform::Current().Log().Warning("The wrecking pool holds " + object->Name() +
                                        " twice; the first one serves");
    }
  }
}

engine::GameObject* NeighborObjectPool::GetGameObject(std::string_view name) const {
  auto it = byName_.find(name);
  return it != byName_.end() ? it->second.Get() : nullptr;
}
