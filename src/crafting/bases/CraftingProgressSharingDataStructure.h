#pragma once
// The registry of craft queues of one window type: which queue a trigger receives under its
// share setting. Keys are made from the trigger's class and category. The state is shared by
// every registry of one T. A queue whose validator has been removed can never be asked for
// again under Default (instance ids are not reused), so such queues are dropped from the key's
// list when that list is next searched; a single instance whose validator is gone is made anew
// for the next trigger that asks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "crafting/bases/CraftingProgressShareSetting.h"
#include "crafting/bases/ICraftingActionValidator.h"

namespace Velkin::Pallimor {

template <class T>
class CraftingProgressSharingDataStructure {
 public:
  using Ptr = std::shared_ptr<T>;
  using CreateNewInstance = std::function<Ptr(ICraftingActionValidator*, uint64_t)>;

  CraftingProgressSharingDataStructure(CreateNewInstance createNew, Ptr singleInstance) {
    State().createNewAction = std::move(createNew);
    State().singleInstance = std::move(singleInstance);
  }

  static bool IsShared(CraftingProgressShareSetting setting) {
    return setting == CraftingProgressShareSetting::Default ||
           setting == CraftingProgressShareSetting::ForceSingleInstancePerCategory;
  }

  Ptr Add(Ptr container, size_t key, CraftingProgressShareSetting setting) {
    if (IsShared(setting)) State().sharedDict[key].push_back(container);
    return container;
  }

  Ptr Get(ICraftingActionValidator* validator, uint64_t instanceID, size_t key,
          CraftingProgressShareSetting setting) {
    auto& state = State();
    switch (setting) {
      case CraftingProgressShareSetting::ForceSingleInstance:
        // One left behind by a removed scene is replaced for the asking trigger.
        if (!state.singleInstance || !state.singleInstance->validator) {
          state.singleInstance = state.createNewAction(validator, instanceID);
        }
        return state.singleInstance;
      case CraftingProgressShareSetting::ForceSingleInstancePerCategory: {
        auto it = state.sharedDict.find(key);
        if (it != state.sharedDict.end() && !it->second.empty()) return it->second.front();
        return Add(state.createNewAction(validator, instanceID), key, setting);
      }
      case CraftingProgressShareSetting::Default:
      default: {
        auto it = state.sharedDict.find(key);
        if (it != state.sharedDict.end()) {
          auto& list = it->second;
          std::erase_if(list,
                        [instanceID](const Ptr& c) { return c->instanceID != instanceID && !c->validator; });
          for (const Ptr& c : list) {
            if (c->instanceID == instanceID) return c;
          }
        }
        return Add(state.createNewAction(validator, instanceID), key, CraftingProgressShareSetting::Default);
      }
    }
  }

  // The queues under a key, in the order added (for tests and tools).
  const std::vector<Ptr>& Shared(size_t key) const { return State().sharedDict[key]; }
  const Ptr& singleInstance() const { return State().singleInstance; }

 private:
  struct Shared_ {
    Ptr singleInstance;
    std::map<size_t, std::vector<Ptr>> sharedDict;
    CreateNewInstance createNewAction;
  };
  static Shared_& State() {
    static Shared_ state;
    return state;
  }
};

}  // namespace Velkin::Pallimor
