#pragma once
// Base of the inventory framework's managers. A manager lives in its scene: it is not created on
// demand and a second copy does not remove itself. `instance()` keeps a weak handle and looks
// the manager up in the scene again whenever that handle reads empty (after a scene change).
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

namespace Velkin::General {

template <class T>
class ManagerBase : public engine::Component {
 public:
  static T* instance() {
    engine::Ref<T>& kept = Kept();
    if (T* manager = kept.Get()) return manager;
    T* found = engine::FindObjectOfType<T>();
    kept = found;
    return found;
  }

 private:
  static engine::Ref<T>& Kept() {
    static engine::Ref<T> kept;
    return kept;
  }
};

}  // namespace Velkin::General
