#pragma once
// A weak handle to a craft validator: it reads as empty once the component behind it is
// removed, so a queue kept across scenes never calls into a removed trigger or window.
#include "crafting/bases/ICraftingActionValidator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Velkin::Pallimor {

class CraftingValidatorRef {
 public:
  CraftingValidatorRef() = default;
  CraftingValidatorRef(ICraftingActionValidator* validator)  // NOLINT: implicit like a pointer
      : validator_(validator), owner_(dynamic_cast<engine::Component*>(validator)) {}

  ICraftingActionValidator* Get() const { return owner_.Get() != nullptr ? validator_ : nullptr; }
  ICraftingActionValidator* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  ICraftingActionValidator* validator_ = nullptr;
  engine::Ref<engine::Component> owner_;
};

}  // namespace Velkin::Pallimor
