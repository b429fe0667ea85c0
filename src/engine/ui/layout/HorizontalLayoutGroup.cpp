#include "engine/ui/layout/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Describe(TypeDescription& t) {
  LayoutGroup::Describe(t);
  t.Field("spacing", &HorizontalLayoutGroup::spacing);
  t.Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth);
  t.Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight);
  t.Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight);
}
ENGINE_REGISTER(HorizontalLayoutGroup);

glm::vec2 HorizontalLayoutGroup::PreferredSize() {
  auto children = Children();
  glm::vec2 size{static_cast<float>(padding.left + padding.right), 0};
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 p = PreferredOf(*children[i]);
    size.x += p.x + (i > 0 ? spacing : 0);
    size.y = std::max(size.y, p.y);
  }
  size.y += static_cast<float>(padding.top + padding.bottom);
  return size;
}

void HorizontalLayoutGroup::SetLayout() {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  auto children = Children();
  if (children.empty()) return;
  const Rect r = own->ScreenRect();
  const glm::vec2 inner{r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom)};
  std::vector<glm::vec2> sizes;
  float used = spacing * static_cast<float>(children.size() - 1), flexible = 0;
  for (RectTransform* c : children) {
    glm::vec2 s = childControlWidth ? PreferredOf(*c) : c->ScreenRect().Size();
    sizes.push_back(s);
    used += s.x;
    flexible += FlexibleWidthOf(*c);
  }
  const float spare = std::max(0.0f, inner.x - used);
  // Cells: each child's width plus its share of the spare width.
  std::vector<float> cells;
  for (size_t i = 0; i < children.size(); ++i) {
    float share = 0;
    if (flexible > 0 && childControlWidth) share = spare * FlexibleWidthOf(*children[i]) / flexible;
    else if (childForceExpandWidth) share = spare / static_cast<float>(children.size());
    cells.push_back(sizes[i].x + share);
    if (childControlWidth) sizes[i].x = cells.back();
  }
  float total = spacing * static_cast<float>(children.size() - 1);
  for (float c : cells) total += c;
  const glm::vec2 align = AlignmentShare();
  float x = static_cast<float>(padding.left) + std::max(0.0f, inner.x - total) * align.x;
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i];
    if (childControlHeight) size.y = childForceExpandHeight ? inner.y : PreferredOf(*children[i]).y;
    float y = static_cast<float>(padding.top) + std::max(0.0f, inner.y - size.y) * align.y;
    float in_cell = (cells[i] - size.x) * align.x;
    Place(*children[i], {x + in_cell, y}, size);
    x += cells[i] + spacing;
  }
}

}  // namespace engine
