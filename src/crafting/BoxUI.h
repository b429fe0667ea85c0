#pragma once
// The shared box window's content: the collection a world container pours its items into
// while it is open. So far what containers use: the collection itself, currencies added to it,
// the flags and name the container sets before showing it, and its window.
#include <memory>
#include <string>

#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor {

struct CurrencyDefinition;

class BoxUI : public ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t);
  // Re-lays the container window out for the screen shape.
  void OnActivate() override;

  // Adds `amount` of the currency to the window's currencies.
  void AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount);
  // The window on this object or above it.
  General::UI::UIWindow* window() const;

  bool isLoot = false;
  bool isBuilding = false;
  std::string uniqueName;
};

}  // namespace Velkin::Pallimor
