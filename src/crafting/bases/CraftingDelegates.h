#pragma once
// The events of a craft: start, success, failure, progress (0..1) and cancel (with the progress
// reached).
#include "crafting/bases/CraftInfo.h"
#include "engine/Signal.h"

namespace Velkin::Pallimor {

struct CraftingDelegates {
  using CraftStart = engine::Signal<const CraftInfoPtr&>;
  using CraftSuccess = engine::Signal<const CraftInfoPtr&>;
  using CraftFailed = engine::Signal<const CraftInfoPtr&>;
  using CraftProgress = engine::Signal<const CraftInfoPtr&, float>;
  using CraftCanceled = engine::Signal<const CraftInfoPtr&, float>;
};

}  // namespace Velkin::Pallimor
