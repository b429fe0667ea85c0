#pragma once
// A notice shown in the inventory's notice window for a while.
#include <cstdint>

#include "inventory/windows/InventoryMessage.h"
#include "platform/time/DateTime.h"

namespace Velkin::Pallimor {

enum class NoticeDuration : int32_t { Short = 2, Medium = 4, Long = 6, ExtraLong = 8 };

struct NoticeColor {
  float r = 1, g = 1, b = 1, a = 1;
};

class InventoryNoticeMessage : public InventoryMessage {
 public:
  // Also stamps the time and hands the notice to the notice window when the scene has one.
  void Show(const std::vector<std::string>& param) override;

  platform::DateTime time;
  NoticeColor color;
  NoticeDuration duration = NoticeDuration::Medium;
};

}  // namespace Velkin::Pallimor
