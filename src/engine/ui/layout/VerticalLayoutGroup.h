#pragma once
// Children stacked from the top (see HorizontalOrVerticalLayoutGroup). A child that is a layout
// group itself asks for the size its own children need.
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(TypeDescription& t) { HorizontalOrVerticalLayoutGroup::Describe(t); }

  void SetLayout() override { SetLayoutAlong(1); }
  glm::vec2 PreferredSize() override { return PreferredSizeAlong(1); }
};

}  // namespace engine
