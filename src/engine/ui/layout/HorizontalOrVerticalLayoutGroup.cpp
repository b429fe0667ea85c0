/*
 * Measures and places children one after another, with the axis as a parameter so that one body
 * serves rows and columns. PreferredSizeAlong reports the room needed; SetLayoutAlong measures
 * each child, shares out the spare room as cells, then places the children in those cells.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Describe(TypeDescription& t) {
  LayoutGroup::Describe(t);
  t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
  t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
  t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

// Sums the sizes along the axis and takes the largest across it: 50x20 and 70x30 in a row with
// spacing 10 give 130x30, plus padding. Without children the padding alone remains.
glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSizeAlong(int axis) {
  const int across = 1 - axis;
  const glm::vec2 pad{static_cast<float>(padding.left + padding.right),
                      static_cast<float>(padding.top + padding.bottom)};
  auto children = Children();
  glm::vec2 size{0, 0};
  for (size_t i = 0; i < children.size(); ++i) {
    const glm::vec2 p = PreferredOf(*children[i]);
    size[axis] += p[axis] + (i > 0 ? spacing : 0);
    size[across] = std::max(size[across], p[across]);
  }
  return size + pad;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlong(int axis) {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  auto children = Children();
  if (children.empty()) return;
  const int along = axis, across = 1 - axis;
  const bool controlAlong = along == 0 ? childControlWidth : childControlHeight;
  const bool controlAcross = along == 0 ? childControlHeight : childControlWidth;
  const bool expandAlong = along == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandAcross = along == 0 ? childForceExpandHeight : childForceExpandWidth;
  const Rect r = own->ScreenRect();
  const glm::vec2 start{static_cast<float>(padding.left), static_cast<float>(padding.top)};
  const glm::vec2 inner{r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom)};
  // The early return on an empty list matters here: size() is unsigned, and 0 - 1 would wrap to a
  // huge number.
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  std::vector<glm::vec2> sizes;
  float used = gaps, flexible = 0;
  for (RectTransform* c : children) {
    const glm::vec2 s = controlAlong ? PreferredOf(*c) : c->ScreenRect().Size();
    sizes.push_back(s);
    used += s[along];
    flexible += FlexibleOf(*c, along);
  }
  // Children that overflow leave no spare room rather than a negative share, so they are never
  // shrunk to fit.
  const float spare = std::max(0.0f, inner[along] - used);
  // Cells: each child's size plus its share of the spare room.
  std::vector<float> cells;
  float total = gaps;
  for (size_t i = 0; i < children.size(); ++i) {
    float share = 0;
    // Flexible sizes count only when the group controls the size along the axis. With 140 spare,
    // flexible sizes 1 and 3 get 35 and 105; an equal split gives 70 each.
    if (flexible > 0 && controlAlong) share = spare * FlexibleOf(*children[i], along) / flexible;
    else if (expandAlong) share = spare / static_cast<float>(children.size());
    cells.push_back(sizes[i][along] + share);
    total += cells.back();
    // A controlled child fills its cell; any other keeps its size and is aligned inside the cell
    // below.
    if (controlAlong) sizes[i][along] = cells.back();
  }
  const glm::vec2 align = AlignmentShare();
  // Shares that used up the spare room leave nothing to align here. Overflowing children begin at
  // the padding edge, whatever the alignment.
  float at = start[along] + std::max(0.0f, inner[along] - total) * align[along];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 size = sizes[i];
    if (controlAcross) size[across] = expandAcross ? inner[across] : PreferredOf(*children[i])[across];
    glm::vec2 corner{0, 0};
    corner[across] = start[across] + std::max(0.0f, inner[across] - size[across]) * align[across];
    corner[along] = at + (cells[i] - size[along]) * align[along];
    Place(*children[i], corner, size);
    // Advances by the cell, not the child's size, so the extra room around a smaller child is
    // kept.
    at += cells[i] + spacing;
  }
}

}  // namespace engine
