/*
 * Finds a category's display name through a translation term built from its plain name, so
 * renaming a category changes its term.
 */
#include "inventory/database/CraftingCategory.h"

#include "inventory/items/Translate.h"
#include "platform/Services.h"

namespace Velkin::Pallimor {

std::string CraftingCategory::nameLocalize() const {
  const std::string term = "Crafting_Category_Name/" + name + "_Desc_Label";
  if (auto translated = TranslateTerm(term)) return *translated;
  platform::DevLog("NOT FOUND KEY LOCALIZE: " + term);
  return name;
}

}  // namespace Velkin::Pallimor
