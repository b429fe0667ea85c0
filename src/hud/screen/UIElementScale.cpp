/*
 * Adjusts a HUD element in two independent steps: OnCreate corrects its scale and place on wide
 * screens, and OnActivate fits its height to its grid.
 */
#include "hud/screen/UIElementScale.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "hud/screen/ScreenShape.h"

ENGINE_REGISTER(UIElementScale);

void UIElementScale::OnCreate() {
  if (!ScreenShape::Wide()) return;
  transform().LocalScale({kWideScale, kWideScale, 1});
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  // Without a RectTransform there is no width to narrow, so just the local position moves.
  if (rect == nullptr) {
    transform().LocalPosition(transform().LocalPosition() + glm::vec3(kWideShift, 0, 0));
    return;
  }
  // An interface element's place is its anchored position.
  rect->anchoredPosition.x += kWideShift;
  rect->sizeDelta.x -= kWideShift;
}

void UIElementScale::OnActivate() {
  auto* grid = gameObject().GetComponent<engine::GridLayoutGroup>();
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (grid == nullptr || rect == nullptr) return;
  // Hidden children take no grid cell, so they are not counted.
  int count = 0;
  for (const engine::GameObject* child : gameObject().Children())
    if (child->ActiveSelf()) ++count;
  // Rounds up to whole rows of two: 5 children give 2 + 1 = 3.
  const int rows = count / 2 + count % 2;
  // Axis 1 is the height. With top padding 10, cells 100 high and spacing 5, three rows give 10 +
  // 3 * 105 = 325.
  rect->SetSizeWithCurrentAnchors(1, static_cast<float>(grid->padding.top) +
                                         static_cast<float>(rows) * (grid->cellSize.y + grid->spacing.y));
}
