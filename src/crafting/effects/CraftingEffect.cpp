/*
 * Works out what a station shows from its stored record and the game's clock. StartShowingEffect
 * must supply a name before State can read a record; until one is read or set, the counts are 0
 * and the effect is neither crafting nor finished. The crafts possible, the lesser of what inputs
 * and room allow, are compared with those the elapsed time covers: fewer elapsed means crafting,
 * otherwise finished if any output exists. The show methods turn those two answers into sound and
 * particles.
 */
#include "crafting/effects/CraftingEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crafting/effects/CraftingEffectController.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "hud/effects/AudioCraftingEffect.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace {

// An id of "oven" gives "CraftingEffect_oven".
std::string Key(std::string_view id) { return std::string(CraftingEffect::KEY_PREFS) + std::string(id); }

}  // namespace

void CraftingEffect::Describe(engine::TypeDescription& t) {
  t.Field("MarkArrows", &CraftingEffect::MarkArrows);
}

void CraftingEffect::OnCreate() {
  CraftingEffectController::Instance()->StartShowEddect();
  audioEffect = gameObject().GetComponent<AudioCraftingEffect>();
  if (engine::ParticleSystem* marker = MarkArrows.Get()) marker->gameObject().SetActive(false);
}

std::string CraftingEffect::Serialize(const std::optional<CraftingEffectState>& state) {
  return CraftingEffectState::ToXml(state);
}

std::optional<CraftingEffectState> CraftingEffect::Deserialize(std::string_view text) {
  return CraftingEffectState::FromXml(text);
}

void CraftingEffect::StartShowingEffect(const std::string& id) {
  if (!uniqueID.empty() && !id.empty() && id != uniqueID) {
    // Every station hears a rename, and copies of one template share a name until theirs is
    // made unique: a record still named by another effect stays.
    const bool shared =
        std::any_of(CraftingEffectController::effects.begin(), CraftingEffectController::effects.end(),
                    [this](const engine::Ref<CraftingEffect>& other) {
                      return other && other.Get() != this && other->uniqueID == uniqueID;
                    });
    if (!shared) GP_PlayerPrefs::DeleteKey(Key(uniqueID));
  }
  // An empty id changes neither the name nor the registration.
  if (id.empty()) return;
  uniqueID = id;
  auto& effects = CraftingEffectController::effects;
  // Compared by object, not by name, so a rename adds no second entry while effects sharing a name
  // are each listed.
  if (std::none_of(effects.begin(), effects.end(), [this](const auto& e) { return e.Get() == this; }))
    effects.emplace_back(this);
}

const std::optional<CraftingEffectState>& CraftingEffect::State() {
  if (_state || _isSetupState || uniqueID.empty()) return _state;
  // Set before reading, so an absent or unreadable record is not fetched again on every pass. An
  // unnamed effect returned above without setting it and keeps its one read for later.
  _isSetupState = true;
  const std::string text = GP_PlayerPrefs::GetString(Key(uniqueID), "");
  if (!text.empty()) _state = Deserialize(text);
  return _state;
}

void CraftingEffect::State(std::optional<CraftingEffectState> state) {
  // Serialized before the move below, which would leave nothing to write. Without a name the
  // record lives only in memory.
  if (!uniqueID.empty()) GP_PlayerPrefs::SetString(Key(uniqueID), Serialize(state));
  _state = std::move(state);
}

uint32_t CraftingEffect::PossibleByInputs() {
  const auto& state = State();
  if (!state) return 0;
  std::optional<uint32_t> least;
  for (const auto& item : state->itemsForCraft) {
    if (item.countForOne == 0) continue;  // uses nothing: no limit of its own
    // The scarcest input decides: 10 held at 3 per craft allows 3, 4 held at 2 allows 2, so the
    // answer is 2.
    least = std::min(least.value_or(UINT32_MAX), item.count / item.countForOne);
  }
  // No limiting input at all counts as 0 crafts, not as unlimited.
  return least.value_or(0);
}

uint32_t CraftingEffect::PossibleByRoom() {
  const auto& state = State();
  if (!state) return 0;
  std::optional<uint32_t> least;
  for (const auto& item : state->rewardsForCraft) {
    if (item.countForOne == 0) continue;
    // The comparison keeps the unsigned subtraction from wrapping. A largest stack of 20 holding
    // 14 has room for 6, which at 4 per craft is 1 craft.
    const uint32_t room = item.maxStackSize > item.count ? item.maxStackSize - item.count : 0;
    const float crafts = std::floor(static_cast<float>(room) / static_cast<float>(item.countForOne));
    least = std::min(least.value_or(UINT32_MAX), static_cast<uint32_t>(crafts));
  }
  return least.value_or(0);
}

uint32_t CraftingEffect::Elapsed() {
  const auto& state = State();
  // A zero duration would divide by zero below.
  if (!state || state->durationOneCraft == 0) return 0;
  const int64_t passed = static_cast<int64_t>(GameManager::CurrentDate()) - state->timeStart;
  // Only whole crafts count: 95 passed at 30 per craft gives 3.
  const float crafts = std::floor(static_cast<float>(passed) / state->durationOneCraft);
  // A start in the future, a negative or non-number duration: no crafts have passed.
  if (!(crafts > 0)) return 0;
  // As a float UINT32_MAX rounds up to 2^32, so this catches every value whose conversion would
  // not fit.
  return crafts >= static_cast<float>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(crafts);
}

bool CraftingEffect::IsCrafting() {
  if (!State()) return false;
  // With 5 possible, 4 elapsed is still crafting and 5 is not; with 0 possible it is never
  // crafting.
  return Elapsed() < Possible();
}

bool CraftingEffect::IsFinished() {
  if (!State()) return false;
  const uint32_t possible = Possible();
  const uint32_t elapsed = Elapsed();
  if (possible > elapsed) return false;
  // Time past the last possible craft adds nothing: 5 possible and 9 elapsed makes 5.
  const uint64_t done = std::min(possible, elapsed);
  // Finished also needs something in the output, either there already or made since the start. The
  // product is taken in 64 bits so that a large one cannot wrap to 0 and look empty.
  return std::any_of(
      _state->rewardsForCraft.begin(), _state->rewardsForCraft.end(),
      [done](const auto& item) { return item.count + static_cast<uint64_t>(item.countForOne) * done != 0; });
}

void CraftingEffect::ShowEffect() { SetActiveSound(IsCrafting()); }

void CraftingEffect::ShowExclamationMark() {
  if (MarkArrows) SetActiveMarkArrows(IsFinished());
}

void CraftingEffect::SetActiveMarkArrows(bool active) {
  engine::ParticleSystem* marker = MarkArrows.Get();
  if (marker == nullptr) return;
  if (active) {
    marker->gameObject().SetActive(true);
    // Called on each pass, so a marker already playing is not started again.
    if (!marker->IsPlaying()) marker->Play();
  } else {
    if (marker->IsPlaying()) marker->Stop();
    marker->gameObject().SetActive(false);
  }
}

void CraftingEffect::SetActiveSound(bool active) {
  if (AudioCraftingEffect* audio = audioEffect.Get()) audio->SetActiveSound(active);
}

ENGINE_REGISTER(CraftingEffect);
