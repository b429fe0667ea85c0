// A station's stored effect record: the bytes are the stored text. Whatever reads is written
// again and reads the same; an effect holding it under its key answers its counts without fail.
#include <cmath>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/CraftingEffectController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace fuzz {
namespace {

// Equal, a duration that is no number matching itself.
bool Same(const CraftingEffectState& a, const CraftingEffectState& b) {
  const bool sameDuration = a.durationOneCraft == b.durationOneCraft ||
                            (std::isnan(a.durationOneCraft) && std::isnan(b.durationOneCraft));
  return a.timeStart == b.timeStart && sameDuration && a.itemsForCraft == b.itemsForCraft &&
         a.rewardsForCraft == b.rewardsForCraft;
}

}  // namespace

void CraftingEffectRecord(std::string_view bytes) {
  const auto record = CraftingEffect::Deserialize(bytes);
  if (record) {
    const auto again = CraftingEffect::Deserialize(CraftingEffect::Serialize(*record));
    Check(again && Same(*again, *record), "an effect record changes when written again");
  }
  FuzzServices services;
  {
    engine::Engine engine;
    GP_PlayerPrefs::SetString("CraftingEffect_Station", std::string(bytes));
    auto* effect = engine.CreateObject("Station")->AddComponent<CraftingEffect>();
    effect->StartShowingEffect("Station");
    Check(effect->State().has_value() == record.has_value(),
          "an effect reads another record than the text holds");
    const bool crafting = effect->IsCrafting();
    const bool finished = effect->IsFinished();
    Check(!(crafting && finished), "an effect is crafting and finished at once");
    CraftingEffectController::ShowAll();
    CraftingEffectController::effects.clear();
    engine.Quit();
    engine.Clear();
  }
}

}  // namespace fuzz
