/*
 * Stores a noise controller's level, released waves and wave kind as text pairs, and puts them
 * back on load. Loading sets the controller at once, while the HUD bar follows through a routine,
 * because the HUD may not exist yet.
 */
#include "startup/records/SaverLoaderNoise.h"

#include <algorithm>

#include "characters/Noise/NoiseController.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "hud/Status.h"
#include "platform/culture/IntegerText.h"

ENGINE_REGISTER(SaverLoaderNoise);

namespace {

using platform::culture::FormatInt;

}  // namespace

std::string SaverLoaderNoise::SavedDataJson() {
  auto* noise = gameObject().GetComponent<Noise::NoiseController>();
  // The empty list makes ParseForLoad return nothing, so loading it changes nothing.
  if (noise == nullptr) return ToJson({});
  return ToJson({{"noiseLevel", FormatInt(noise->noiseLevel)},
                 {"activatedWaves", FormatInt(noise->activatedWaves)},
                 {"configurationWave", FormatInt(static_cast<int32_t>(noise->configurationWave))}});
}

void SaverLoaderNoise::LoadData(const std::string& data) {
  auto dictionary = ParseForLoad(data);
  if (!dictionary) return;
  auto* noise = gameObject().GetComponent<Noise::NoiseController>();
  if (noise == nullptr) return;
  const auto read = [&](const char* key) -> std::optional<int32_t> {
    auto text = Find(*dictionary, key);
    return text ? platform::culture::ParseInt32(*text) : std::nullopt;
  };
  if (auto level = read("noiseLevel")) {
    // A stored -5 becomes 0, and anything above kMaxNoise becomes kMaxNoise. The bar gets this
    // clamped level, not the stored one.
    noise->noiseLevel = std::clamp(*level, 0, Noise::NoiseController::kMaxNoise);
    StartRoutine(SetNoiseLVL(noise->noiseLevel));
  }
  if (auto waves = read("activatedWaves")) noise->activatedWaves = std::max(*waves, 0);
  if (auto kind = read("configurationWave")) noise->configurationWave = static_cast<Noise::TypeWave>(*kind);
}

engine::Routine SaverLoaderNoise::SetNoiseLVL(int32_t value) {
  while (Status::Instance() == nullptr) co_await engine::NextFrame{};
  // The cast comes before the division: 40 gives 0.4, where whole-number division would give 0.
  if (engine::Slider* bar = Status::Instance()->NoiseBar.Get())
    bar->Value(static_cast<float>(value) / 100.0f);
}
