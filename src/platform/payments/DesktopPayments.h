#pragma once
// The desktop's stand-in for the billing, which does not exist there: while the setting
// `payments` is "grant" every purchase succeeds without charge, with a developer line (tests and
// the scripted walk); otherwise every purchase fails, so play never hands out gold for nothing.
#include <deque>
#include <string>
#include <utility>

#include "platform/payments/Payments.h"

namespace platform {

class Log;

class DesktopPayments final : public Payments {
 public:
  DesktopPayments(const std::string& mode, Log& log) : grant_(mode == "grant"), log_(log) {}
  void Purchase(std::string_view productId, Answer answer) override;
  void Poll() override;

 private:
  bool grant_;
  Log& log_;
  std::deque<std::pair<std::string, Answer>> waiting_;
};

}  // namespace platform
