/*
 * Runs the per-frame upkeep of a character's stats. OnFrame refreshes offlineMode first, since
 * death and regeneration depend on it, and ends with StateCal whether the character is dead or
 * not.
 */
#include "starterkit/character/stats/CharacterStatus1.h"

#include "engine/Engine.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "starterkit/character/core/CharacterSystem.h"

ENGINE_REGISTER(CharacterStatus1);

void CharacterStatus1::OnBegin() {
  CharacterStatus::OnBegin();
  if (CharacterSystem* c = character.Get()) c->IsDead = false;
}

void CharacterStatus1::OnFrame() {
  offlineMode = !Networked();
  CharacterSystem* c = character.Get();
  if (c == nullptr || !c->IsDead) {
    if (OnServer() || offlineMode) {
      const float now = engine().Time().Now();
      // lastRegen takes the current time, so a 3-second stall yields one tick, not three.
      if (now - lastRegen >= 1.0f) {
        lastRegen = now;
        HP = Clamped(int64_t{HP} + HPregen);
        SP = Clamped(int64_t{SP} + SPregen);
      }
      if (HP <= 0) {
        // Marked before the death call, so the next frame skips this block and death is not sent
        // again.
        if (c != nullptr) c->IsDead = true;
        if (offlineMode) {
          Dead();
        } else if (auto* identity = gameObject().GetComponent<engine::NetworkIdentity>()) {
          engine().Module<engine::PeerNetwork>().Call(*identity, "Dead", engine::CallTarget::AllKept);
        }
      } else {
        UpdateCharacterStatus(engine::CallTarget::All);
      }
    }
    LevelUpWhileCovered();
  }
  StateCal();
}
