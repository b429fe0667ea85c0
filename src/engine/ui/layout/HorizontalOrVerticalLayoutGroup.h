#pragma once
// Base of the groups that place their children one after another along an axis, with spacing.
// Along the axis a group that controls the children's size gives them their preferred size and
// shares the spare room by their flexible sizes, else (with force-expand) equally; across it a
// controlled child is stretched (force-expand) or given its preferred size. The block of
// children sits in the free room by the child alignment.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeDescription& t);

  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

 protected:
  // Along `axis`: 0 from the left, 1 from the top.
  void SetLayoutAlong(int axis);
  glm::vec2 PreferredSizeAlong(int axis);
};

}  // namespace engine
