#pragma once
// What items and notices need of the scene's inventory manager: routing an item, a currency or a
// notice to the player's inventory. The inventory manager implements it; when a scene has none,
// Find() answers null and callers skip the step.
#include <memory>
#include <vector>

#include "inventory/items/ItemAmountRow.h"
#include "inventory/items/ItemName.h"

namespace Velkin::Pallimor {

struct CurrencyDefinition;
class InventoryItemBase;
class InventoryNoticeMessage;
struct LangDatabase;

class IInventoryAccess {
 public:
  virtual ~IInventoryAccess() = default;

  // The first such component in the current scene, or null.
  static IInventoryAccess* Find();

  virtual bool AddItem(ItemName name) = 0;
  virtual bool AddItem(const std::shared_ptr<InventoryItemBase>& item) = 0;
  // Whether the add plan over the player's collections places every row in full.
  virtual bool CanAddItems(const std::vector<ItemAmountRow>& rows) = 0;
  virtual bool AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount) = 0;
  // Shows a notice in the notice window, when there is one.
  virtual void AddNotice(const InventoryNoticeMessage& notice) = 0;
  virtual LangDatabase* langDatabase() = 0;
};

}  // namespace Velkin::Pallimor
