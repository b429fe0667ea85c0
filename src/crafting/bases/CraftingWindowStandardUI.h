#pragma once
// The list window: the player picks a blueprint from a list and crafts it from the inventory,
// as many as the amount field says. Only offered blueprints are listed.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "crafting/bases/CraftingWindowBase.h"
#include "crafting/bases/InventoryCraftingBlueprintUI.h"
#include "crafting/bases/InventoryCraftingCategoryUI.h"
#include "engine/Ref.h"
#include "inventory/windows/ComponentPool.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Velkin::General::UI {
class UIWindowPage;
}

namespace Velkin::Pallimor {

class ItemCollectionSlotUI;

class CraftingWindowStandardUI : public CraftingWindowBase {
 public:
  static constexpr int kCategoryPoolSize = 16;
  static constexpr int kBlueprintPoolSize = 128;
  static constexpr int kRequiredItemsPoolSize = 8;
  static void Describe(engine::TypeDescription& t);

  // Makes the three row pools (the category pool only with a category template), then the base.
  void OnCreate() override;
  void InstanceOnPlayerChanged(General::Player* oldPlayer, General::Player* newPlayer) override;
  void OnCraftButtonClicked() override { CraftCurrentlySelectedBlueprint(GetCraftInputFieldAmount()); }
  // The category's texts, an amount of "1", the empty page and the rows of its blueprints.
  void SetCraftingCategory(std::shared_ptr<CraftingCategory> category) override;
  // Also, while shown, one slot per required row, its amount red where the player has too few.
  void SetCraftingBlueprint(std::shared_ptr<CraftingBlueprint> blueprint) override;
  Blueprints GetBlueprints(const std::shared_ptr<CraftingCategory>& category) override;
  // The field read as a whole number (1 without a field, 0 for a text that is none).
  virtual int64_t GetCraftInputFieldAmount();
  // The field's amount clamped to 1..999, written back.
  virtual void ValidateCraftInputFieldAmount();

  engine::Ref<engine::Text> currentCategoryTitle;
  engine::Ref<engine::Text> currentCategoryDescription;
  engine::Ref<engine::GameObject> blueprintsContainer;
  engine::Ref<UI::InventoryCraftingCategoryUI> blueprintCategoryTemplate;
  engine::Ref<UI::InventoryCraftingBlueprintUI> blueprintButtonTemplate;
  engine::Ref<ItemCollectionSlotUI> blueprintRequiredItemTemplate;
  engine::Ref<engine::GameObject> blueprintRequiredItemsContainer;
  engine::Ref<engine::InputField> blueprintCraftAmountInput;
  engine::Ref<General::UI::UIWindowPage> noBlueprintSelectedPage;
  engine::Ref<General::UI::UIWindowPage> blueprintCraftPage;
  glm::vec4 itemsAvailableColor{1, 1, 1, 1};
  glm::vec4 itemsNotAvailableColor{1, 0, 0, 1};
  std::unique_ptr<General::ComponentPool<UI::InventoryCraftingCategoryUI>> categoryPool;
  std::unique_ptr<General::ComponentPool<UI::InventoryCraftingBlueprintUI>> blueprintPool;
  std::unique_ptr<General::ComponentPool<ItemCollectionSlotUI>> blueprintRequiredItemsPool;

 private:
  std::vector<engine::ScopedConnection> subscribedToCollectionCurrency_;
};

}  // namespace Velkin::Pallimor
