#include "inventory/CraftingCategory.h"

#include "inventory/Translate.h"

namespace Velkin::Pallimor {

std::string CraftingCategory::nameLocalize() const { return TranslateOr(name, name); }

}  // namespace Velkin::Pallimor
