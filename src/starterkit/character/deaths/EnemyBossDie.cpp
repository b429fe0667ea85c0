/*
 * Handles a boss's death by dropping one random item from its list, which stays for a fixed 5
 * passed as its lifetime, and adding its score to the game manager if there is one. The toss
 * itself is EnemyDie's DropLoot.
 */
#include "starterkit/character/deaths/EnemyBossDie.h"

#include "engine/Engine.h"
#include "starterkit/character/deaths/EnemyDie.h"
#include "starterkit/game/KRGameManager.h"

ENGINE_REGISTER(EnemyBossDie);

void EnemyBossDie::Describe(engine::TypeDescription& t) {
  CharacterDie::Describe(t);
  t.Field("ItemDropAfterDead", &EnemyBossDie::ItemDropAfterDead);
  t.Names("ItemDropAfterDead", engine::ResourceKind::Template);
  t.Field("score", &EnemyBossDie::score);
}

void EnemyBossDie::DropItem() { DropLoot(gameObject(), ItemDropAfterDead, 5); }

void EnemyBossDie::OnDead() {
  DropItem();
  if (auto* manager = engine().FindObjectOfType<KRGameManager>()) manager->Score += score;
  CharacterDie::OnDead();
}
