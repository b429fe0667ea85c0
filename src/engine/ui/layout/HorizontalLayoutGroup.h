#pragma once
// Children side by side from the left (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeDescription& t) { HorizontalOrVerticalLayoutGroup::Describe(t); }

  void SetLayout() override { SetLayoutAlong(0); }
  glm::vec2 PreferredSize() override { return PreferredSizeAlong(0); }
};

}  // namespace engine
