#pragma once
// Sizes a child asks of its layout group; -1 leaves a size to the child's rectangle.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

class LayoutElement : public Component {
 public:
  static void Describe(TypeDescription& t);

  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
