/*
 * Sets parameters and local time before AddNotice, so the inventory receives them filled in;
 * without an installed platform the time stays as it was.
 */
#include "inventory/windows/InventoryNoticeMessage.h"

#include "inventory/framework/IInventoryAccess.h"
#include "platform/Services.h"

namespace Velkin::Pallimor {

void InventoryNoticeMessage::Show(const std::vector<std::string>& param) {
  InventoryMessage::Show(param);
  if (platform::Installed()) time = platform::Current().Clock().LocalNow();
  if (IInventoryAccess* inventory = IInventoryAccess::Find()) inventory->AddNotice(*this);
}

}  // namespace Velkin::Pallimor
