#pragma once
// The selection frame of building mode: a scalable area and four corner markers that follow
// their anchors inside it.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class SelectItemController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The area takes the size's x and z (its own y scale kept); each marker goes to its anchor.
  void ChangeArea(const glm::vec3& size);

  engine::Ref<engine::GameObject> area;
  engine::Ref<engine::GameObject> TopLeftCorner;
  engine::Ref<engine::GameObject> TopRightCorner;
  engine::Ref<engine::GameObject> BottomLeftCorner;
  engine::Ref<engine::GameObject> BottomRightCorner;
  engine::Ref<engine::GameObject> TopLeftGO;
  engine::Ref<engine::GameObject> TopRightGO;
  engine::Ref<engine::GameObject> BottomLeftGO;
  engine::Ref<engine::GameObject> BottomRightGO;
};
