#include "platform/payments/DesktopPayments.h"

#include "platform/Log.h"

namespace platform {

void DesktopPayments::Purchase(std::string_view productId, Answer answer) {
  waiting_.emplace_back(std::string(productId), std::move(answer));
}

void DesktopPayments::Poll() {
  // Answers given now may ask for more; those wait for the next poll.
  auto due = std::move(waiting_);
  waiting_.clear();
  for (auto& [product, answer] : due) {
    if (grant_) log_.Info("payments: " + product + " granted without charge (desktop stand-in)");
    else log_.Info("payments: " + product + " failed: no billing on this device");
    if (answer) answer(grant_ ? PurchaseResult::Purchased : PurchaseResult::Failed);
  }
}

}  // namespace platform
