#pragma once
// Children stacked from the top, with spacing; optionally sized by the group (their preferred
// heights, spare height shared by flexible heights or, with force-expand, equally) and
// stretched to the group's width. A child that is a layout group itself asks for the size its
// own children need.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeDescription& t);

  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout() override;
  glm::vec2 PreferredSize() override;
};

}  // namespace engine
