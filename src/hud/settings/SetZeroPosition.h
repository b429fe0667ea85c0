#pragma once
// Holds an interface element at its parent's origin during its first three frames, while the
// layout around it settles.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SetZeroPosition : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnFrame() override;
  int32_t Frame() const { return frame; }

 private:
  int32_t frame = 0;
};
