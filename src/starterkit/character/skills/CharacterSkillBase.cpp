/*
 * Turns a cast request into DeploySkill, at once or at the hit moment of an attack. The delayed
 * way starts the attack and raises attackingSkill; OnFrame then waits for CharacterAttack to
 * report Activated, and sends the cast to the peers or runs it locally. OnBegin resolves the
 * sibling components and the skill table that these steps rely on.
 */
#include "starterkit/character/skills/CharacterSkillBase.h"

#include "engine/Engine.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "starterkit/character/attacks/CharacterAttack.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/skills/SkillManager.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterSkillBase);

void CharacterSkillBase::Describe(engine::TypeDescription& t) {
  t.Field("indexSkill", &CharacterSkillBase::indexSkill);
  t.Field("SkillPoint", &CharacterSkillBase::SkillPoint);
  // Each peer casts its own indexSkill: the call carries none.
  t.Remote("DeploySkill", &CharacterSkillBase::DeploySkill, engine::RemoteSender::OwnerOrServer);
}

void CharacterSkillBase::OnBegin() { Inz(); }

void CharacterSkillBase::Inz() {
  character = gameObject().GetComponent<CharacterStatus>();
  characterAttack = gameObject().GetComponent<CharacterAttack>();
  characterSystem = gameObject().GetComponent<CharacterSystem>();
  skillManage = engine().FindObjectOfType<SkillManager>();
  // Zero stands for "never cast" in the cooldown test; without a table the list stays as it was.
  if (const SkillManager* table = skillManage.Get()) cooldownTemp.assign(table->Skills.size(), 0.0f);
}

void CharacterSkillBase::OnFrame() {
  CharacterAttack* attack = characterAttack.Get();
  if (!attackingSkill || attack == nullptr || !attack->Activated) return;
  auto* net = engine().FindModule<engine::PeerNetwork>();
  if (net != nullptr && !net->Offline()) {
    // Sent to all but not kept: a kept cast would replay to every peer that joins.
    if (auto* identity = gameObject().GetComponent<engine::NetworkIdentity>())
      net->Call(*identity, "DeploySkill", engine::CallTarget::All);
  } else {
    DeploySkill();
  }
  // Both flags fall together, so one hit moment gives one cast and a later attack does not repeat
  // it.
  attackingSkill = false;
  attack->Activated = false;
}

void CharacterSkillBase::DeploySkillIndex(int32_t index) {
  indexSkill = index;
  DeploySkill();
}

// Does nothing here; a derived class overrides it to create the skill.
void CharacterSkillBase::DeploySkill() {}

void CharacterSkillBase::DeployWithAttacking(int32_t index) {
  if (CharacterSystem* core = characterSystem.Get()) core->Attack();
  indexSkill = index;
  attackingSkill = true;
}

// Uses whatever indexSkill holds when the hit moment comes.
void CharacterSkillBase::DeployWithAttacking() {
  if (CharacterSystem* core = characterSystem.Get()) core->Attack();
  attackingSkill = true;
}
