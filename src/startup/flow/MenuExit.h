#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

// Marks a closable window; a higher index is closer to the top.
class MenuExit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  int32_t index = 0;
  bool isVisible = false;
};
