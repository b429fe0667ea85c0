#pragma once
// The craft queue of a window or trigger: at most one order at a time, crafted in timed steps
// on the validator's object. Each craft takes the blueprint's time (later crafts of one order
// that time divided by the speed-up factor, never above the blueprint's time), rolls for
// success, takes the inputs (unless taken at the start) and gives the rewards. Notices and
// the category's clips mark start, success, failure and cancel.
#include <cstdint>
#include <deque>
#include <memory>

#include "crafting/bases/CraftInfo.h"
#include "crafting/bases/CraftingDelegates.h"
#include "crafting/bases/CraftingValidatorRef.h"
#include "engine/Ref.h"
#include "inventory/framework/AudioClipInfo.h"

namespace engine {
class AudioSource;
}

namespace Velkin::Pallimor {

class CraftingProgressContainer : public std::enable_shared_from_this<CraftingProgressContainer> {
 public:
  using CraftInfo = Pallimor::CraftInfo;

  CraftingProgressContainer(ICraftingActionValidator* validator, uint64_t instanceID,
                            engine::AudioSource* audioSource);

  // Makes an order and crafts it (CraftItem).
  bool AddBlueprintToCraftingQueue(InventoryPlayer* player, std::shared_ptr<CraftingCategory> category,
                                   std::shared_ptr<CraftingBlueprint> blueprint, int32_t amount,
                                   ItemCollectionBase* storeItemsInCollection,
                                   ItemCollectionBase* removeItemsFromCollection);
  // False with a full queue or when the validator refuses the order; else the order is queued
  // and its first timed step started.
  bool CraftItem(InventoryPlayer* player, const CraftInfoPtr& info);
  // Stops the active order's step, reports the cancel and drops the order; the cancelled order.
  CraftInfoPtr CancelActiveCraft();
  void CancelActiveCraftAndClearQueue();

  bool isCrafting() const { return !craftQueue.empty(); }
  CraftInfoPtr activeCraft() const { return craftQueue.empty() ? nullptr : craftQueue.front(); }

  std::deque<CraftInfoPtr> craftQueue;
  float currentCraftProgress = 0;
  bool removeItemsOnCraftStart = false;
  int32_t maxCraftQueueCount = 1;
  CraftingDelegates::CraftStart OnCraftStart;
  CraftingDelegates::CraftSuccess OnCraftSuccess;
  CraftingDelegates::CraftFailed OnCraftFailed;
  CraftingDelegates::CraftProgress OnCraftProgress;
  CraftingDelegates::CraftCanceled OnCraftCancelled;
  CraftingValidatorRef validator;
  engine::Ref<engine::AudioSource> audioSource;
  uint64_t instanceID = 0;

 private:
  // One craft of the order, `time` seconds long; `keep` holds the queue while the step runs.
  engine::Routine CraftRoutine(std::shared_ptr<CraftingProgressContainer> keep, CraftInfoPtr info,
                               float time);
  void StartStep(const CraftInfoPtr& info, float time);
  void NotifyCraftStart(const CraftInfoPtr& info);
  void NotifyCraftSuccess(const CraftInfoPtr& info);
  void NotifyCraftFailed(const CraftInfoPtr& info);
  void NotifyCraftProgress(const CraftInfoPtr& info, float progress);
  void NotifyCraftCanceled(const CraftInfoPtr& info, float progress);
  static void PlayClip(const CraftInfo& info, const General::AudioClipInfoPtr& clip);
  static void StopSound(const CraftInfo& info);
};

}  // namespace Velkin::Pallimor
