/*
 * Supplies what the concrete groups share: choosing the children, measuring them, and turning a
 * top-left position into anchors and pivot offsets. PreferredOf calls a nested group's
 * PreferredSize, which may measure its own children the same way, so sizes are gathered from the
 * bottom of the tree up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutGroup::Describe(TypeDescription& t) {
  t.Field("padding", &LayoutGroup::padding);  // [left, right, top, bottom]
  t.Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (GameObject* child : gameObject().Children()) {
    if (!child->IsAlive() || !child->ActiveInHierarchy()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout)
      continue;
    out.push_back(rt);
  }
  return out;
}

glm::vec2 LayoutGroup::PreferredOf(RectTransform& rect) {
  glm::vec2 size = rect.ScreenRect().Size();
  if (LayoutGroup* group = rect.gameObject().GetComponent<LayoutGroup>(); group && group->Enabled())
    size = group->PreferredSize();
  // Applied after the nested group so that the element wins. The minimum comes last: preferred 40
  // with minimum 60 gives 60.
  if (const LayoutElement* e = rect.gameObject().GetComponent<LayoutElement>(); e && e->Enabled()) {
    if (e->preferredWidth >= 0) size.x = e->preferredWidth;
    if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    if (e->minWidth >= 0) size.x = std::max(size.x, e->minWidth);
    if (e->minHeight >= 0) size.y = std::max(size.y, e->minHeight);
  }
  return size;
}

float LayoutGroup::FlexibleOf(RectTransform& child, int axis) {
  const LayoutElement* e = child.gameObject().GetComponent<LayoutElement>();
  if (e == nullptr || !e->Enabled()) return 0;
  const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
  // Unset (-1) and zero both count as no flexibility, so the sum of shares cannot go negative.
  return flexible > 0 ? flexible : 0;
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  // Both anchors sit at the parent's top-left corner, where y points up, hence the negated y. With
  // pivot (0.5, 0.5), topLeft (10, 20) and size (100, 40), the position is (60, -40).
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1 - child.pivot.y) * size.y)};
}

// Splits the index into a 3 by 3 table: 5 is column 2, row 1, giving (1, 0.5). A value out of
// range falls back to the upper left.
glm::vec2 LayoutGroup::AlignmentShare() const {
  int a = static_cast<int>(childAlignment);
  if (a < 0 || a > 8) a = 0;
  const int column = a % 3;
  const int row = a / 3;
  return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

}  // namespace engine
