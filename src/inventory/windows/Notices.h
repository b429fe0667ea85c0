#pragma once
// Shows one notice of the framework's language table, when the scene's inventory has a table.
#include <string>
#include <vector>

#include "inventory/database/LangDatabase.h"

namespace Velkin::Pallimor {

// Answers whether a table was there to show it from.
bool ShowNotice(InventoryNoticeMessage LangDatabase::*notice, const std::vector<std::string>& parameters);

}  // namespace Velkin::Pallimor
