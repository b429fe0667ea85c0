#pragma once
// What a craft queue asks of the trigger or window it crafts for: whether an order can be
// crafted, taking its inputs, giving its rewards, and running its timed steps on a scene object.
#include <memory>

#include "engine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Velkin::Pallimor {

class CraftingProgressContainer;
class InventoryPlayer;
struct CraftInfo;

class ICraftingActionValidator {
 public:
  virtual ~ICraftingActionValidator() = default;

  virtual engine::GameObject* sceneObject() = 0;
  virtual std::shared_ptr<CraftingProgressContainer> progressContainer() = 0;
  virtual bool CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) = 0;
  virtual bool RemoveRequiredCraftItemsAndCurrency(CraftInfo& craftInfo) = 0;
  virtual void GiveCraftReward(CraftInfo& craftInfo) = 0;
  // Whether the order's rewards fit where they go; asked before rewards of inputs taken at the
  // start are given, so that they never vanish.
  virtual bool CanGiveCraftReward(CraftInfo& craftInfo) = 0;
  virtual engine::RoutineHandle StartTimedRoutine(engine::Routine routine) = 0;
  virtual void StopTimedRoutine(const engine::RoutineHandle& routine) = 0;
};

}  // namespace Velkin::Pallimor
