#include "inventory/windows/Notices.h"

#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

bool ShowNotice(InventoryNoticeMessage LangDatabase::*notice, const std::vector<std::string>& parameters) {
  IInventoryAccess* inventory = IInventoryAccess::Find();
  LangDatabase* table = inventory ? inventory->langDatabase() : nullptr;
  if (table == nullptr) {
    General::VelkinLogger::LogVerbose("No language table to show a notice from");
    return false;
  }
  (table->*notice).Show(parameters);
  return true;
}

}  // namespace Velkin::Pallimor
