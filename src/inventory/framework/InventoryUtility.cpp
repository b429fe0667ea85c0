/*
 * Returns a transform to its neutral local pose, so nothing of its earlier placement is left.
 */
#include "inventory/framework/InventoryUtility.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Velkin::Pallimor {

void InventoryUtility::ResetTransform(engine::Transform& transform) {
  transform.LocalPosition(glm::vec3(0.0f));
  // The quaternion's constructor takes w first, so this is no rotation.
  transform.LocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform.LocalScale(glm::vec3(1.0f));
  if (auto* rect = transform.gameObject().GetComponent<engine::RectTransform>())
    rect->anchoredPosition = glm::vec2(0.0f);
}

}  // namespace Velkin::Pallimor
