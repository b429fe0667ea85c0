/*
 * Translates on each read and stores nothing of the result, so title and message follow what
 * TranslateOr returns at that moment.
 */
#include "inventory/windows/InventoryMessage.h"

#include "inventory/items/Translate.h"

namespace Velkin::Pallimor {

std::string InventoryMessage::title() const { return TranslateOr(_title, _title); }
std::string InventoryMessage::message() const { return TranslateOr(_message, _message); }

void InventoryMessage::Show(const std::vector<std::string>& param) {
  if (!param.empty()) parameters = param;
}

}  // namespace Velkin::Pallimor
