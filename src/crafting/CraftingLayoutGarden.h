#pragma once
// The garden bed station: besides crafting, it shows its plants directly, one per seedling in
// its input and ripe crop in its output, ripe ones large. Plants change only when the two
// numbers do.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "crafting/CraftingLayout.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CraftingLayoutGarden : public Tessaro::Inventory::CraftingLayout {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnFrame() override;

  glm::vec3 growthingYuccaScale{0.2f, 0.2f, 0.2f};
  glm::vec3 bigYuccaScale{0.6f, 0.6f, 0.6f};
  std::vector<engine::Ref<engine::GameObject>> yuccas;
  uint32_t _rewardsCount = UINT32_MAX;
  uint32_t _itemsCount = UINT32_MAX;
};
