#pragma once
// The platform's billing: buys one product by its id. The answer comes on a later frame, from
// `Services::Poll`.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class PurchaseResult { Purchased, Cancelled, Failed };

class Payments {
 public:
  using Answer = std::function<void(PurchaseResult)>;
  virtual ~Payments() = default;
  virtual void Purchase(std::string_view productId, Answer answer) = 0;
  // Delivers the answers that are due.
  virtual void Poll() = 0;
};

}  // namespace platform
