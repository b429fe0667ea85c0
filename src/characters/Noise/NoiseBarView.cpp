/*
 * Lights the noise bar's skulls from the slider's value. The view subscribes to the slider while
 * active, and each change is compared with the wave thresholds that NoiseController holds at that
 * moment, so a changed wave table shows at the next change.
 */
#include "characters/Noise/NoiseBarView.h"

#include <cmath>

#include "characters/Noise/NoiseController.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

ENGINE_REGISTER_AS(Noise::NoiseBarView, "Noise.NoiseBarView");

namespace Noise {

void NoiseBarView::Describe(engine::TypeDescription& t) {
  t.Field("skulls", &NoiseBarView::skulls);
  t.Field("slider", &NoiseBarView::slider);
}

void NoiseBarView::OnActivate() {
  if (!slider) slider = gameObject().GetComponent<engine::Slider>();
  if (slider)
    connection_ = slider->onValueChanged.AddListener(*this, [this](float value) { OnValueChanged(value); });
}

void NoiseBarView::OnDeactivate() { connection_.Disconnect(); }

void NoiseBarView::OnValueChanged(float value) {
  const NoiseController* noise = NoiseController::Instance();
  if (noise == nullptr) return;
  // Rounded up, so a moving bar at 0.225 counts as 23 and already lights a skull with threshold
  // 23.
  const auto percent = static_cast<int32_t>(std::ceil(value * 100.0f));
  const std::vector<WaveData>& waves = noise->defaultConfigurationWaves;
  // Stops at the shorter list: waves without a skull, or skulls without a wave, are left alone.
  for (size_t i = 0; i < waves.size() && i < skulls.size(); ++i) {
    if (skulls[i]) skulls[i]->gameObject().SetActive(percent >= waves[i].startOnNoise);
  }
}

}  // namespace Noise
