#pragma once
// The blueprint window: every blueprint the game offers, grouped by category under foldable
// headers and sorted by the level they need. A blueprint above the player's level shows dimmed
// with its level; one that costs skill points is learned once with them; a learned or free one
// is crafted from the player's inventory, its result going into the inventory or straight into
// a free equipment place. The open headers, the selected blueprint and the scroll position last
// for the game run; two blueprints show a tutorial message on the HUD after their first craft.
//
// A full inventory lets a craft through only when its first result can be worn at once and its
// other results fit; they are added and the first worn. A learned blueprint is never charged again.
#include <cstdint>
#include <memory>
#include <vector>

#include "crafting/BlueprintComparer.h"
#include "crafting/bases/CraftingWindowStandardUI.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "platform/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Velkin::Pallimor {
class Stat;
}

namespace Tessaro::Inventory {

class CraftingWindowStandard : public Velkin::Pallimor::CraftingWindowStandardUI {
 public:
  using Category = std::shared_ptr<Velkin::Pallimor::CraftingCategory>;
  using Blueprint = std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>;
  // The two blueprints that show a hint after their first craft, and the hints' terms.
  static constexpr int32_t kStonePickaxeID = 20;
  static constexpr int32_t kStoneAxeID = 3;
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnWindowShown() override;
  void OnWindowHidden() override;
  void SetCraftingCategory(Category category) override;
  void SetCraftingBlueprint(Blueprint blueprint) override;
  // The blueprints of `category` that are offered, by ascending level.
  Blueprints GetBlueprints(const Category& category) override;
  bool CanAddItemsRewardItems(Velkin::Pallimor::CraftInfo& craftInfo) override;
  void GiveCraftReward(Velkin::Pallimor::CraftInfo& craftInfo) override;

  void PlayerDamageTaken();
  void StatLVLChanged(Velkin::Pallimor::Stat* stat);
  void OnLearnButtonClicked();
  // The craft button, the learn button or the level sign for the blueprint.
  void SetAccessButtons(const Velkin::Pallimor::CraftingBlueprint& blueprint);
  // Bound in the scene: the notice window over the craft button, and back.
  void NoticeWindowSetPosition();
  void NoticeWindowResetPosition();
  // Whether the player's level reaches the blueprint, it costs points and is not learned yet.
  static bool CanBeLearned(const Velkin::Pallimor::CraftingBlueprint& blueprint);
  static bool IsLearned(const Velkin::Pallimor::CraftingBlueprint& blueprint);
  // The offered blueprints of `craftingCategories` the player may learn now and has not.
  int32_t CountBlueprintsNotLearning();

  std::vector<Category> craftingCategories;
  engine::Ref<engine::Button> blueprintLearnButton;
  engine::Ref<engine::GameObject> needLVL;
  engine::Ref<engine::Text> needLVLText;
  engine::Ref<engine::Text> pointsText;
  engine::Ref<engine::Text> pointsLearnText;
  engine::Ref<engine::Button> goldButton;
  BlueprintComparer bComparer;
  engine::Ref<engine::Button> selectButton;

 private:
  void SetCraftingCategoryOne(const Category& category);
  void ShowPoints();
  // The row's button image, icon and name at the alpha.
  static void RowAlpha(Velkin::Pallimor::UI::InventoryCraftingBlueprintUI& row, float alpha);
  static void ShowButton(const engine::Ref<engine::Button>& button, bool shown);
  void Select(engine::Button* button, const Blueprint& blueprint);

  platform::Subscription damageTaken_;
  engine::ScopedConnection learnClick_;
  engine::ScopedConnection goldClick_;
  engine::ScopedConnection scrolled_;
  engine::ScopedConnection levelChanged_;
};

}  // namespace Tessaro::Inventory
