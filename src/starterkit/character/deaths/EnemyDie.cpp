/*
 * Rewards the death of an enemy. OnDead drops loot, then adds the score and reports the kill, each
 * skipped if its manager is not in the scene. DropLoot is a free function, so other death types
 * can share it.
 */
#include "starterkit/character/deaths/EnemyDie.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Services.h"
#include "starterkit/game/KRGameManager.h"
#include "starterkit/game/PlayerQuestManager.h"

ENGINE_REGISTER(EnemyDie);

void DropLoot(engine::GameObject& dead, const std::vector<std::string>& drops, float lifeTime) {
  if (drops.empty()) return;
  // One draw decides the drop, and an empty entry in the list is a blank: if it is picked, nothing
  // falls. An index outside the list also drops nothing.
  const int32_t pick = platform::Current().Random().Range(0, static_cast<int32_t>(drops.size()));
  if (pick < 0 || static_cast<size_t>(pick) >= drops.size() || drops[static_cast<size_t>(pick)].empty())
    return;
  engine::Transform& t = dead.transform();
  engine::Engine& e = dead.engine();
  auto* copy = e.Templates().Instantiate(drops[static_cast<size_t>(pick)],
                                         t.Position() + engine::math::kUp * 2.0f, t.Rotation(), nullptr);
  if (copy == nullptr) return;
  if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
    // Backwards and up relative to the dead character: facing (0, 0, 1) with up (0, 1, 0) gives
    // (0, 100, -100). The same vector serves as torque, so the item spins.
    const glm::vec3 toss = (-t.Forward() + t.Up()) * 100.0f;
    body->AddForce(toss);
    body->AddTorque(toss);
  }
  e.Remove(copy, lifeTime);
}

void EnemyDie::Describe(engine::TypeDescription& t) {
  CharacterDie::Describe(t);
  t.Field("ItemDropAfterDead", &EnemyDie::ItemDropAfterDead);
  t.Names("ItemDropAfterDead", engine::ResourceKind::Template);
  t.Field("ItemLifeTime", &EnemyDie::ItemLifeTime);
  t.Field("score", &EnemyDie::score);
}

void EnemyDie::OnDead() {
  DropLoot(gameObject(), ItemDropAfterDead, ItemLifeTime);
  if (auto* manager = engine().FindObjectOfType<KRGameManager>()) manager->Score += score;
  if (auto* quests = engine().FindObjectOfType<PlayerQuestManager>())
    quests->ReadEventMessage("zombie1killed");
  CharacterDie::OnDead();
}
