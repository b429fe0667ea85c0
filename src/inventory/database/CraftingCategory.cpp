#include "inventory/database/CraftingCategory.h"

#include "inventory/items/Translate.h"

namespace Velkin::Pallimor {

std::string CraftingCategory::nameLocalize() const { return TranslateOr(name, name); }

}  // namespace Velkin::Pallimor
