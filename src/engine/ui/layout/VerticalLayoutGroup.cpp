#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Describe(TypeDescription& t) {
  LayoutGroup::Describe(t);
  t.Field("spacing", &VerticalLayoutGroup::spacing);
  t.Field("childControlWidth", &VerticalLayoutGroup::childControlWidth);
  t.Field("childControlHeight", &VerticalLayoutGroup::childControlHeight);
  t.Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight);
}
ENGINE_REGISTER(VerticalLayoutGroup);

glm::vec2 VerticalLayoutGroup::PreferredSize() {
  auto children = Children();
  glm::vec2 size{0, static_cast<float>(padding.top + padding.bottom)};
  for (size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 p = PreferredOf(*children[i]);
    size.y += p.y + (i > 0 ? spacing : 0);
    size.x = std::max(size.x, p.x);
  }
  size.x += static_cast<float>(padding.left + padding.right);
  return size;
}

void VerticalLayoutGroup::SetLayout() {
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
    const glm::vec2 s = childControlHeight ? PreferredOf(*c) : c->ScreenRect().Size();
    sizes.push_back(s);
    used += s.y;
    flexible += FlexibleHeightOf(*c);
  }
  const float spare = std::max(0.0f, inner.y - used);
  // Cells: each child's height plus its share of the spare height.
  std::vector<float> cells;
  for (size_t i = 0; i < children.size(); ++i) {
    float share = 0;
    if (flexible > 0 && childControlHeight) share = spare * FlexibleHeightOf(*children[i]) / flexible;
    else if (childForceExpandHeight) share = spare / static_cast<float>(children.size());
    cells.push_back(sizes[i].y + share);
    if (childControlHeight) sizes[i].y = cells.back();
  }
  float total = spacing * static_cast<float>(children.size() - 1);
  for (float c : cells) total += c;
  const glm::vec2 align = AlignmentShare();
  float y = static_cast<float>(padding.top) + std::max(0.0f, inner.y - total) * align.y;
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i];
    if (childControlWidth) size.x = childForceExpandWidth ? inner.x : PreferredOf(*children[i]).x;
    const float x = static_cast<float>(padding.left) + std::max(0.0f, inner.x - size.x) * align.x;
    const float in_cell = (cells[i] - size.y) * align.y;
    Place(*children[i], {x, y + in_cell}, size);
    y += cells[i] + spacing;
  }
}

}  // namespace engine
