/*
 * Runs a row of smoking pipes from one coroutine while the player is in contact with the volume.
 * OnCreate looks up the collider and damage zone of each pipe into lists parallel to smokeList,
 * and SwitchPipe uses one index for all three. ShowSmoke walks the indices in a ring, and
 * StopCycle ends it at whichever wait it has reached.
 */
#include "characters/Hazards/SmokePipeEffect.h"

#include "characters/Hazards/SmokeDamage.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Services.h"

ENGINE_REGISTER(SmokePipeEffect);

namespace {

// Without installed platform services the lower bound is used, so a puff lasts 2 s and a rest 5 s.
float Draw(float min, float max) {
  return platform::Installed() ? platform::Current().Random().Range(min, max) : min;
}

}  // namespace

void SmokePipeEffect::Describe(engine::TypeDescription& t) {
  t.Field("isShow", &SmokePipeEffect::isShow);
  t.Field("smokeList", &SmokePipeEffect::smokeList);
}

void SmokePipeEffect::OnCreate() {
  boxCollider.clear();
  smokeDamages.clear();
  for (const auto& smoke : smokeList) {
    // An empty smoke entry still adds an empty slot to both lists; skipping it would shift the
    // later pipes' indices.
    engine::GameObject* pipe = smoke ? &smoke->gameObject() : nullptr;
    boxCollider.emplace_back(pipe != nullptr ? pipe->GetComponent<engine::BoxCollider>() : nullptr);
    smokeDamages.emplace_back(pipe != nullptr ? pipe->GetComponent<SmokeDamage>() : nullptr);
  }
}

void SmokePipeEffect::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  isShow = true;
  // A second entry restarts the cycle instead of running two of them.
  StopCycle();
  showCoroutine_ = StartRoutine(ShowSmoke());
}

void SmokePipeEffect::OnContactExit(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  isShow = false;
  StopCycle();
  // The stopped coroutine may have been in mid-puff and does not reach its own switch-off, so the
  // pipes are turned off here.
  for (size_t i = 0; i < smokeList.size(); ++i) SwitchPipe(i, false);
}

void SmokePipeEffect::StopCycle() {
  if (showCoroutine_.IsRunning()) StopRoutine(showCoroutine_);
  showCoroutine_ = {};
}

void SmokePipeEffect::SwitchPipe(size_t index, bool on) {
  if (index < smokeList.size()) {
    if (engine::ParticleSystem* smoke = smokeList[index].Get()) {
      if (on) {
        smoke->Play();
      } else {
        smoke->Stop();
      }
    }
  }
  if (index < boxCollider.size()) {
    if (engine::BoxCollider* collider = boxCollider[index].Get()) collider->Enabled(on);
  }
  if (index < smokeDamages.size()) {
    if (SmokeDamage* damage = smokeDamages[index].Get()) damage->Enabled(on);
  }
}

engine::Routine SmokePipeEffect::ShowSmoke() {
  // Without pipes there is nothing to wait for.
  if (smokeList.empty()) co_return;
  size_t i = 0;
  while (true) {
    // The ring closes here: three pipes take between 3 x (2 + 5) = 21 s and 3 x (3 + 15) = 54 s a
    // round.
    if (i >= smokeList.size()) i = 0;
    SwitchPipe(i, true);
    co_await engine::WaitSeconds{Draw(kPuffMin, kPuffMax)};
    SwitchPipe(i, false);
    co_await engine::WaitSeconds{Draw(kRestMin, kRestMax)};
    ++i;
  }
}
