#pragma once
// A weak handle to an engine object or component. It reads as empty the moment its target is
// removed. Keep these, never raw pointers, across frames.
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit like a pointer
    if (target != nullptr) {
      control_ = static_cast<const Object*>(target)->Control();
      target_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return control_ && control_->alive ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    control_.reset();
    target_ = nullptr;
  }

  // Handles compare by target; two empty handles are equal, whatever they once pointed to.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectControl> control_;
  T* target_ = nullptr;
};

}  // namespace engine
