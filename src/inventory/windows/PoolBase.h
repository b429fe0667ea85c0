#pragma once
// A pool of inactive copies of a template object, for rows that windows show again and again.
// The copies live under "_PoolRoot" (below the general settings manager when one exists).
//
//   ComponentPool<RowView> rows(rowTemplate, 6);
//   RowView* row = rows.Get(true);  // a seventh call grows the pool and logs a hint
//   rows.DestroyAll();
#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "inventory/database/GeneralSettingsManager.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::General {

template <class T>
class PoolBase {
 public:
  PoolBase(T* baseObject, int size) : startSize(size), baseObject_(baseObject) {
    engine::GameObject* parent = nullptr;
    if (auto* settings = GeneralSettingsManager::instance()) parent = &settings->gameObject();
    rootObject = engine::GameObject::Create("_PoolRoot", parent);
  }
  virtual ~PoolBase() = default;
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  // The last inactive copy, active and at unit scale; null when none is left and none may be made.
  T* Get(bool createWhenNoneLeft) {
    Prune();
    if (inactiveObjectsPool.empty()) {
      if (!createWhenNoneLeft) return nullptr;
      VelkinLogger::Log("New object created, considering increasing the pool size if this is logged often");
      T* copy = MakeCopy();
      if (copy == nullptr) return nullptr;
      inactiveObjectsPool.emplace_back(copy);
    }
    T* item = inactiveObjectsPool.back().Get();
    inactiveObjectsPool.pop_back();
    engine::GameObject& object = ObjectOf(*item);
    object.SetActive(true);
    object.transform().LocalScale(glm::vec3(1.0f));
    activeObjectsList.emplace_back(item);
    return item;
  }

  void Destroy(T* item) {
    if (!engine::Alive(item)) return;
    engine::GameObject& object = ObjectOf(*item);
    object.SetActive(false);
    if (rootObject) object.SetParent(rootObject.Get());
    std::erase_if(activeObjectsList, [item](const engine::Ref<T>& r) { return r.Get() == item || !r; });
    inactiveObjectsPool.emplace_back(item);
  }

  void DestroyAll() {
    auto active = activeObjectsList;
    for (auto& item : active) Destroy(item.Get());
    activeObjectsList.clear();
  }

  const std::vector<engine::Ref<T>>& ActiveObjects() const { return activeObjectsList; }
  size_t InactiveCount() const { return inactiveObjectsPool.size(); }

  std::vector<engine::Ref<T>> inactiveObjectsPool;
  std::vector<engine::Ref<T>> activeObjectsList;
  engine::Ref<engine::GameObject> rootObject;
  int startSize = 0;

 protected:
  virtual engine::GameObject& ObjectOf(T& item) const = 0;
  virtual T* CopyUnder(engine::GameObject* root) const = 0;
  // Makes the first copies; derived constructors call it once their overrides exist.
  void Fill() {
    for (int i = 0; i < startSize; ++i) {
      if (T* copy = MakeCopy()) inactiveObjectsPool.emplace_back(copy);
    }
  }
  engine::Ref<T> baseObject_;

 private:
  T* MakeCopy() {
    if (!baseObject_ || !rootObject) return nullptr;
    T* copy = CopyUnder(rootObject.Get());
    if (copy != nullptr) ObjectOf(*copy).SetActive(false);
    return copy;
  }
  void Prune() {
    std::erase_if(inactiveObjectsPool, [](const engine::Ref<T>& r) { return !r; });
    std::erase_if(activeObjectsList, [](const engine::Ref<T>& r) { return !r; });
  }
};

}  // namespace Velkin::General
