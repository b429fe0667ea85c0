#pragma once
// A merchant's lamp: shown at dusk and at night, hidden by day. It listens to the day's stages
// while active and takes the stage of the moment when it begins.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "locations/daynight/DayStages.h"

namespace engine {
class GameObject;
}

class MerchantLight : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnBegin() override;

  void LightSwitch(DayStages stage);

  engine::Ref<engine::GameObject> LightGO;

 private:
  engine::Connection subscription_;
};
