/*
 * Resizes the selection frame, then puts the corner markers on their anchors. The order matters:
 * anchors inside the area move when it is scaled, so they are read only afterwards.
 */
#include "building/objects/SelectItemController.h"

ENGINE_REGISTER(SelectItemController);

namespace {

// Copies the position once and makes no lasting link, so a marker is placed again only by the next
// ChangeArea. A pair with either reference unset is skipped.
void FollowAnchor(const engine::Ref<engine::GameObject>& marker,
                  const engine::Ref<engine::GameObject>& anchor) {
  if (marker && anchor) marker->transform().Position(anchor->transform().Position());
}

}  // namespace

void SelectItemController::Describe(engine::TypeDescription& t) {
  t.Field("area", &SelectItemController::area);
  t.Field("TopLeftCorner", &SelectItemController::TopLeftCorner);
  t.Field("TopRightCorner", &SelectItemController::TopRightCorner);
  t.Field("BottomLeftCorner", &SelectItemController::BottomLeftCorner);
  t.Field("BottomRightCorner", &SelectItemController::BottomRightCorner);
  t.Field("TopLeftGO", &SelectItemController::TopLeftGO);
  t.Field("TopRightGO", &SelectItemController::TopRightGO);
  t.Field("BottomLeftGO", &SelectItemController::BottomLeftGO);
  t.Field("BottomRightGO", &SelectItemController::BottomRightGO);
}

void SelectItemController::ChangeArea(const glm::vec3& size) {
  if (engine::GameObject* frame = area.Get()) {
    const glm::vec3 scale = frame->transform().LocalScale();
    // A size of {4, 3, 2} on an area with y scale 1 gives {4, 1, 2}.
    frame->transform().LocalScale({size.x, scale.y, size.z});
  }
  FollowAnchor(TopLeftGO, TopLeftCorner);
  FollowAnchor(TopRightGO, TopRightCorner);
  FollowAnchor(BottomLeftGO, BottomLeftCorner);
  FollowAnchor(BottomRightGO, BottomRightCorner);
}
