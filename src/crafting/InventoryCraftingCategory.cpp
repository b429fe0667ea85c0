/*
 * Runs one foldable header: creation makes sure the rows' container has a layout element and
 * connects the fold button, and each click flips isVisible, turns the arrow, shows or hides the
 * container and stores the state in GameManager under ID. Headers that shared an ID would
 * overwrite each other's entry, so ID has to be set before the first click.
 */
#include "crafting/InventoryCraftingCategory.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "inventory/windows/UIUtility.h"
#include "startup/state/GameManager.h"

namespace Tessaro::Inventory {

void InventoryCraftingCategory::Describe(engine::TypeDescription& t) {
  InventoryCraftingCategoryUI::Describe(t);
  t.Field("foldButton", &InventoryCraftingCategory::foldButton);
  t.Field("arrowImage", &InventoryCraftingCategory::arrowImage);
  t.Field("openSprite", &InventoryCraftingCategory::openSprite);
  t.Field("closeSprite", &InventoryCraftingCategory::closeSprite);
  t.Field("expandToParentSize", &InventoryCraftingCategory::expandToParentSize);
  t.Field("isVisible", &InventoryCraftingCategory::isVisible);
  t.Method("OnFoldButtonClicked", &InventoryCraftingCategory::OnFoldButtonClicked);
}

void InventoryCraftingCategory::OnCreate() {
  if (engine::GameObject* rows = container.Get()) {
    containerLayoutElement = rows->GetComponent<engine::LayoutElement>();
    if (!containerLayoutElement) containerLayoutElement = rows->AddComponent<engine::LayoutElement>();
  }
  if (engine::Button* button = foldButton.Get())
    foldClick_ = button->onClick.AddListener(*this, [this] { OnFoldButtonClicked(); });
  if (expandToParentSize) Velkin::General::UI::UIUtility::InheritParentSize(gameObject().transform());
}

void InventoryCraftingCategory::OnFoldButtonClicked() {
  // isVisible still holds the state before the click here, so true means the header is about to
  // fold. The arrow changes only with the image and both sprites present; folding itself works
  // without them.
  if (engine::Image* arrow = arrowImage.Get(); arrow != nullptr && openSprite && closeSprite) {
    if (isVisible) {
      arrow->sprite = closeSprite;
      arrow->gameObject().transform().LocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0)));
    } else {
      arrow->sprite = openSprite;
      // glm takes w first, so this is the identity rotation and undoes the half turn.
      arrow->gameObject().transform().LocalRotation(glm::quat(1, 0, 0, 0));
    }
  }
  isVisible = !isVisible;
  if (engine::GameObject* rows = container.Get()) rows->SetActive(isVisible);
  if (GameManager* game = GameManager::Instance()) game->openCraftCategories[ID] = isVisible ? 1 : 0;
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::InventoryCraftingCategory,
                   "Tessaro.Inventory.InventoryCraftingCategory");
