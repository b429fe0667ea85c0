/*
 * Derives the texts of a blueprint afresh on each call, from its result items or from its custom
 * texts, as its flag decides.
 */
#include "inventory/database/CraftingBlueprint.h"

#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/Translate.h"

namespace Velkin::Pallimor {
namespace {

template <class F>
std::string JoinResults(const std::vector<ItemAmountRow>& rows, F&& nameOf) {
  std::string joined;
  for (const auto& row : rows) {
    if (!row.item) continue;
    // The test looks at the joined text, not at the row's position, so a skipped first row leaves
    // no leading comma.
    if (!joined.empty()) joined += ", ";
    joined += nameOf(*row.item);
  }
  return joined;
}

}  // namespace

std::string CraftingBlueprint::name() const {
  if (!useItemResultNameAndDescription) return customName;
  return JoinResults(resultItems, [](const InventoryItemBase& item) { return item.name(); });
}

std::string CraftingBlueprint::nameLocalize() const {
  if (!useItemResultNameAndDescription) return TranslateOr(customName, customName);
  return JoinResults(resultItems, [](const InventoryItemBase& item) { return item.nameLocalize(); });
}

std::string CraftingBlueprint::description() const {
  if (!useItemResultNameAndDescription) return customDescription;
  // Just the first row counts here: when it has no item the description is empty, even if later
  // rows have one and appear in the name.
  if (resultItems.empty() || !resultItems.front().item) return {};
  return resultItems.front().item->description();
}

std::string CraftingBlueprint::hintLocalize() const {
  return TranslateOr("Building_Popup/" + _hintLocalize, hint);
}

}  // namespace Velkin::Pallimor
