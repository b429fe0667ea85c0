#pragma once
// The HUD's noise bar: one skull per wave of the scene's noise controller, lit while the bar
// stands at or above that wave's threshold.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace Noise {

class NoiseBarView : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Takes the object's own slider when none is set and follows its value.
  void OnActivate() override;
  void OnDeactivate() override;
  // Skull i shows when ceil(value x 100) reaches wave i's threshold.
  void OnValueChanged(float value);

  std::vector<engine::Ref<engine::Image>> skulls;
  engine::Ref<engine::Slider> slider;

 private:
  engine::Connection connection_;
};

}  // namespace Noise
