#pragma once
// On the building grid's ground: hands the cell under a point to the building service.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class CellController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void SelectObject(const glm::vec3& worldPosition, bool isAutoSelect, bool isFirstTimeAutoSelectCell);
};
