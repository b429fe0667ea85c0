#pragma once
// Children side by side from the left, with spacing; optionally sized by the group (their
// preferred widths, spare width shared by flexible widths or, with force-expand, equally) and
// stretched to the group's height.
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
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
