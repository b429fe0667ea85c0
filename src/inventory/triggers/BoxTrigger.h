#pragma once
// A searchable container in the world. Closed, its own item array is the truth; used through
// its trigger, it pours the items into the shared box window, follows every change there, and
// copies the window's slots back when the window closes. It shows arrows above itself while it
// holds an item an active quest looks for, and reacts to being emptied (its loot and map
// markers go off, and it may remove itself).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/currency/CurrencyDecorator.h"
#include "inventory/triggers/ITriggerCallbacks.h"
#include "inventory/triggers/ITriggerWindowContainer.h"

namespace engine {
class Animator;
}

namespace Velkin::General {
class TriggerBase;
}

namespace Velkin::Pallimor {

class BoxUI;

class BoxTrigger : public engine::Component,
                   public General::ITriggerCallbacks,
                   public General::ITriggerWindowContainer,
                   public IInventoryItemContainer {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnRemove() override;

  // Opens the box in the shared window; other callbacks still run.
  bool OnTriggerUsed(General::Player* player) override;
  bool OnTriggerUnUsed(General::Player* player) override;

  // A new copy of the database entry in the first empty place; the array grows when full.
  void AddItem(int32_t itemIndex);
  void SearchingForQuestItem();
  void SetActiveMarkArrows(bool active);

  const std::string& uniqueName() const override { return _uniqueName; }
  void uniqueName(std::string value) override { _uniqueName = std::move(value); }
  const Items& items() const override { return _items; }
  void items(Items value) override { _items = std::move(value); }
  bool FirstCheck() const { return _firstCheck; }
  void FirstCheck(bool value) { _firstCheck = value; }
  BoxUI* boxUI() const { return _boxUI.Get(); }
  General::UI::UIWindow* window() override;
  General::TriggerBase* trigger() const { return _trigger.Get(); }

  engine::Signal<const ItemPtr&, uint32_t, uint32_t, uint32_t> OnBoxedItem;
  engine::Signal<> OnEmpty;

  engine::Ref<engine::GameObject> _markArrows;
  std::string _uniqueName;
  int32_t BoxSize = 25;
  bool isGenDynamic = false;
  bool isLoot = false;
  bool notSaveWhenEmpty = false;
  Items _items;
  std::vector<CurrencyDecorator> currencies;
  bool _destroyWhenEmpty = false;
  bool _firstCheck = false;
  engine::Ref<engine::Animator> animator;

 private:
  void CopyItemsFromBoxCollection();
  void ItemAdded();
  void ItemRemoved(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount);
  void CurrencyChanged(CurrencyDecorator& decorator);
  void Emptied();
  void Listen(bool listen);

  engine::Ref<BoxUI> _boxUI;
  engine::Ref<General::UI::UIWindow> _window;
  engine::Ref<General::TriggerBase> _trigger;
  engine::ScopedConnection added_;
  engine::ScopedConnection removed_;
  engine::ScopedConnection currency_;
};

}  // namespace Velkin::Pallimor
