#pragma once
// The base of every crafting-like window: the category and blueprint shown, the result preview,
// the craft button (which cancels while an order runs), the craft test with its notices, and
// the taking of inputs and giving of rewards. While a station is open the window takes inputs
// from and puts rewards into the station's own grids (the overrides).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crafting/bases/CraftingDelegates.h"
#include "crafting/bases/CraftingProgressContainer.h"
#include "crafting/bases/ICraftingActionValidator.h"
#include "crafting/slots/UIShowValue.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingCategory.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Velkin::General {
class Player;
namespace UI {
class UIWindow;
}
}  // namespace Velkin::General

namespace Velkin::Pallimor {

class CraftingWindowBase : public engine::Component, public ICraftingActionValidator {
 public:
  using Blueprints = std::vector<std::shared_ptr<CraftingBlueprint>>;
  static void Describe(engine::TypeDescription& t);

  // The validator's parts: the window's own object and queue.
  engine::GameObject* sceneObject() override { return &gameObject(); }
  std::shared_ptr<CraftingProgressContainer> progressContainer() override { return _progressContainer; }
  // Moves the window's five handlers from the old queue to the new one.
  void progressContainer(std::shared_ptr<CraftingProgressContainer> container);
  engine::RoutineHandle StartTimedRoutine(engine::Routine routine) override;
  void StopTimedRoutine(const engine::RoutineHandle& routine) override;

  virtual General::UI::UIWindow* window();
  virtual void window(General::UI::UIWindow* value);

  void OnCreate() override;
  void OnBegin() override {}
  virtual void InstanceOnPlayerChanged(General::Player* oldPlayer, General::Player* newPlayer);
  virtual void OnWindowShown();
  virtual void OnWindowHidden();
  virtual void OnCraftButtonClicked() {}
  // Cancels a running order; else queues `amount` crafts of the current blueprint.
  virtual void CraftCurrentlySelectedBlueprint(int64_t amount);
  virtual void NotifyOnCraftSuccess(const CraftInfoPtr& craftInfo);
  virtual void NotifyOnCraftStart(const CraftInfoPtr& craftInfo);
  virtual void NotifyOnCraftFailed(const CraftInfoPtr& craftInfo);
  virtual void NotifyOnCraftCancelled(const CraftInfoPtr& craftInfo, float progress);
  virtual void NotifyOnCraftProgress(const CraftInfoPtr& craftInfo, float progress);
  // Binds the window to a station: its category, queue, validator and grids; then shows it.
  virtual void UseWithTrigger(std::shared_ptr<CraftingCategory> category,
                              std::shared_ptr<CraftingProgressContainer> container,
                              ICraftingActionValidator* validator, ItemCollectionBase* inputCollection,
                              ItemCollectionBase* rewardCollection);
  virtual void UnUseWithTrigger();
  virtual void SetCraftingCategory(std::shared_ptr<CraftingCategory> category);
  virtual void SetCraftingBlueprint(std::shared_ptr<CraftingBlueprint> blueprint);
  virtual Blueprints GetBlueprints(const std::shared_ptr<CraftingCategory>& category);
  // The craft test for the scene's current player.
  virtual bool CanCraftBlueprint(CraftInfo& craftInfo);
  // The craft test: usage requirements, inputs, room for the rewards, the cost; the first
  // failure shows its notice and answers false.
  bool CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) override;
  virtual bool CanAddItemsRewardItems(CraftInfo& craftInfo);
  virtual bool CanRemoveRequiredItems(CraftInfo& craftInfo);
  bool RemoveRequiredCraftItemsAndCurrency(CraftInfo& craftInfo) override;
  void GiveCraftReward(CraftInfo& craftInfo) override;
  bool CanGiveCraftReward(CraftInfo& craftInfo) override { return CanAddItemsRewardItems(craftInfo); }
  virtual void SetBlueprintResults(const std::shared_ptr<CraftingBlueprint>& blueprint);

  ItemCollectionBase* removeItemsFromCollection() const;
  ItemCollectionBase* storeRewardItemsInCollection() const;
  const std::shared_ptr<CraftingCategory>& startCraftingCategory() const { return _startCraftingCategory; }

  std::shared_ptr<CraftingCategory> _startCraftingCategory;
  bool _cancelCraftingOnWindowClose = true;
  bool _forceSingleInstance = false;
  engine::Ref<ItemCollectionBase> mainItemsCollection;
  engine::Ref<ItemCollectionBase> overrideRemoveItemsFromCollection;
  engine::Ref<ItemCollectionBase> storeRewardUIItemsInCollection;
  engine::Ref<ItemCollectionBase> overrideStoreRewardItemsInCollection;
  CraftingDelegates::CraftStart OnCraftStart;
  CraftingDelegates::CraftSuccess OnCraftSuccess;
  CraftingDelegates::CraftFailed OnCraftFailed;
  CraftingDelegates::CraftProgress OnCraftProgress;
  CraftingDelegates::CraftCanceled OnCraftCancelled;
  std::shared_ptr<CraftingCategory> currentCategory;
  std::shared_ptr<CraftingBlueprint> currentBlueprint;
  engine::Ref<engine::GameObject> blueprintItemResultContainer;
  std::string blueprintItemResultTemplate;  // object template path of one result slot
  engine::Ref<engine::Text> blueprintTitle;
  engine::Ref<engine::Text> blueprintDescription;
  UI::UIShowValue blueprintCraftingProgress;
  engine::Ref<engine::Button> blueprintCraftButton;

 protected:
  // A fresh queue for the window itself, with the window's own sound source.
  std::shared_ptr<CraftingProgressContainer> NewOwnContainer();
  // The name the full-reward notice depends on ("CraftingStandard" gets the inventory's text).
  std::string windowNameForNotices();

  engine::Ref<General::UI::UIWindow> _window;
  std::shared_ptr<CraftingProgressContainer> _progressContainer;
  std::vector<engine::ScopedConnection> containerHandlers_;
  std::vector<engine::ScopedConnection> subscribedToCollection_;
  engine::ScopedConnection windowShown_;
  engine::ScopedConnection windowHidden_;
  engine::ScopedConnection playerChanged_;
};

}  // namespace Velkin::Pallimor
