#pragma once
// The water's level-of-detail models chosen by the main camera's distance: the first threshold
// above the distance picks its model, beyond the last the last model. Switching happens only
// while the water quality allows it. Levels run only over models that exist (and have a
// threshold); with none, nothing switches. Only the first model shows after the begin step.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class LODwater : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  void SetLOD(int32_t lvl);

  std::vector<engine::Ref<engine::GameObject>> models;
  std::vector<int32_t> dist;
  engine::Ref<engine::GameObject> cam;
  int32_t numModel = 0;
  float camDist = 0;

 private:
  int32_t Levels() const;
  void Show(int32_t index, bool shown) const;
};
