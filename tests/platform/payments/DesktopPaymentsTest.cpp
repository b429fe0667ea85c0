// The desktop's billing stand-in: answers on the poll after the purchase, purchased only in the
// "grant" mode, and an answer that buys again waits for the next poll.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"
#include "platform/payments/DesktopPayments.h"
#include "support/PlatformLogRecorder.h"

namespace platform {
namespace {

TEST(DesktopPaymentsTest, purchases_are_answered_on_the_next_poll_by_the_mode) {
  fakes::PlatformLogRecorder lines;
  Log log(lines.Writer());
  std::vector<PurchaseResult> answers;
  DesktopPayments grant("grant", log), none("", log), other("yes", log);
  for (Payments* p :
       {static_cast<Payments*>(&grant), static_cast<Payments*>(&none), static_cast<Payments*>(&other)})
    p->Purchase("pack_30_1", [&answers](PurchaseResult r) { answers.push_back(r); });
  EXPECT_TRUE(answers.empty());
  grant.Poll();
  none.Poll();
  other.Poll();
  EXPECT_EQ(answers, (std::vector<PurchaseResult>{PurchaseResult::Purchased, PurchaseResult::Failed,
                                                  PurchaseResult::Failed}));
  EXPECT_TRUE(lines.Contains("granted without charge"));
}

TEST(DesktopPaymentsTest, a_purchase_asked_for_inside_an_answer_waits_for_the_next_poll) {
  fakes::PlatformLogRecorder lines;
  Log log(lines.Writer());
  DesktopPayments payments("grant", log);
  int answered = 0;
  payments.Purchase("a_1", [&](PurchaseResult) {
    ++answered;
    payments.Purchase("b_1", [&](PurchaseResult) { ++answered; });
  });
  payments.Poll();
  EXPECT_EQ(answered, 1);
  payments.Poll();
  EXPECT_EQ(answered, 2);
}

}  // namespace
}  // namespace platform
