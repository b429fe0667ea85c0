/*
 * Runs crafting orders as coroutines on the validator's component. An order is checked and queued,
 * then a timed step counts down over frames, tests the order again if its inputs are still
 * untaken, rolls for success, and either starts the next step or removes the order from the queue.
 * Progress and results leave through the Notify methods. The container must be owned by a
 * shared_ptr, because each step keeps it alive through shared_from_this.
 */
#include "crafting/bases/CraftingProgressContainer.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/VelkinLogger.h"
#include "platform/Services.h"
#include "platform/culture/FloatText.h"

namespace Velkin::Pallimor {
namespace {

LangDatabase* ProgressLang() {
  IInventoryAccess* access = IInventoryAccess::Find();
  return access != nullptr ? access->langDatabase() : nullptr;
}

// Two empty strings stand in for a missing blueprint, so the progress that a cancel notice appends
// is still the third argument.
std::vector<std::string> NameAndDescription(const CraftInfo& info) {
  if (!info.blueprint) return {std::string(), std::string()};
  return {info.blueprint->name(), info.blueprint->description()};
}

float FrameTime() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? current->Time().DeltaTime() : 0.0f;
}

}  // namespace

CraftingProgressContainer::CraftingProgressContainer(ICraftingActionValidator* validator, uint64_t instanceID,
                                                     engine::AudioSource* audioSource)
    : validator(validator), audioSource(audioSource), instanceID(instanceID) {}

// The order stores its own collections and audio source, so a later change to the window's grids
// does not redirect a craft already queued.
bool CraftingProgressContainer::AddBlueprintToCraftingQueue(InventoryPlayer* player,
                                                            std::shared_ptr<CraftingCategory> category,
                                                            std::shared_ptr<CraftingBlueprint> blueprint,
                                                            int32_t amount,
                                                            ItemCollectionBase* storeItemsInCollection,
                                                            ItemCollectionBase* removeItemsFromCollection) {
  auto info = std::make_shared<CraftInfo>();
  info->validator = validator;
  info->audioSource = audioSource;
  info->blueprint = std::move(blueprint);
  info->category = std::move(category);
  info->craftAmount = amount;
  info->storeItemsInCollection = storeItemsInCollection;
  info->removeItemsFromCollection = removeItemsFromCollection;
  info->player = player;
  return CraftItem(player, info);
}

// No inputs are taken and nothing is queued until every check has passed, so a refused order has
// nothing to give back.
bool CraftingProgressContainer::CraftItem(InventoryPlayer* player, const CraftInfoPtr& info) {
  if (!info || !info->blueprint) return false;
  if (static_cast<int32_t>(craftQueue.size()) >= maxCraftQueueCount) return false;
  ICraftingActionValidator* v = validator.Get();
  if (v == nullptr) return false;
  info->player = player;
  if (!v->CanCraftBlueprint(player, *info)) {
    StopSound(*info);
    if (activeCraft() == info) craftQueue.pop_front();
    return false;
  }
  if (removeItemsOnCraftStart) {
    // One call takes the inputs of a single craft, so an order for 3 calls it three times before
    // the first step.
    for (int32_t i = 0; i < info->craftAmount; ++i) v->RemoveRequiredCraftItemsAndCurrency(*info);
    info->removedCraftItems = true;
  }
  craftQueue.push_back(info);
  StartStep(info, info->blueprint->craftingTimeDuration);
  return true;
}

void CraftingProgressContainer::StartStep(const CraftInfoPtr& info, float time) {
  ICraftingActionValidator* v = validator.Get();
  if (v == nullptr) return;
  // The handle is stored on the order so that CancelActiveCraft can stop whichever step is
  // running.
  info->activeCraft = v->StartTimedRoutine(CraftRoutine(shared_from_this(), info, time));
}

engine::Routine CraftingProgressContainer::CraftRoutine(std::shared_ptr<CraftingProgressContainer> keep,
                                                        CraftInfoPtr info, float time) {
  CraftingProgressContainer* self = keep.get();
  self->NotifyCraftStart(info);
  float counter = time;
  while (true) {
    co_await engine::NextFrame{};
    // With time 4 and 1 second left, the progress reported is 0.75.
    counter -= FrameTime();
    // A step of no length is done at once; it never divides by its zero length.
    self->NotifyCraftProgress(info, time > 0 ? 1 - std::clamp(counter / time, 0.0f, 1.0f) : 1.0f);
    if (counter <= 0) break;
  }
  // The validator is looked up again because its component may have been removed during the frames
  // waited.
  ICraftingActionValidator* v = self->validator.Get();
  if (v == nullptr) co_return;
  if (!info->removedCraftItems && !v->CanCraftBlueprint(info->player.Get(), *info)) {
    // The order stays queued; the next press of the craft button cancels it.
    StopSound(*info);
    co_return;
  }
  const float roll = platform::Current().Random().Value();
  // A roll equal to the factor succeeds: at 0.25, a roll of 0.25 passes and 0.3 fails. A failed
  // craft leaves inputs that were not taken at the start.
  if (roll <= info->blueprint->successChanceFactor) {
    if (!info->removedCraftItems) {
      v->RemoveRequiredCraftItemsAndCurrency(*info);
    } else {
      // The inputs went at the start: the rewards wait until they fit rather than vanish.
      while (!v->CanGiveCraftReward(*info)) {
        co_await engine::NextFrame{};
        v = self->validator.Get();
        if (v == nullptr) co_return;
      }
    }
    v->GiveCraftReward(*info);
    self->NotifyCraftSuccess(info);
  } else {
    self->NotifyCraftFailed(info);
  }
  // Failures count as well, so an order for 3 means three attempts, not three successes.
  info->craftAmount -= 1;
  if (info->craftAmount < 1) {
    auto& queue = self->craftQueue;
    queue.erase(std::remove(queue.begin(), queue.end(), info), queue.end());
    co_return;
  }
  // Taking the inputs may set the flag, as CraftingWindowBase does; left set, the next craft would
  // skip both its check and its payment.
  if (!self->removeItemsOnCraftStart) info->removedCraftItems = false;
  // A factor of 0 or less would make the next step endless or negative: it counts as 1.
  const float factor =
      info->blueprint->craftingTimeSpeedupFactor > 0 ? info->blueprint->craftingTimeSpeedupFactor : 1.0f;
  // The division compounds because each step starts from the last one's time: duration 10 and
  // factor 2 give 10, 5, 2.5. A factor of 0.5 would give 20, which is held at 10.
  const float next = std::clamp(time / factor, 0.0f, std::max(0.0f, info->blueprint->craftingTimeDuration));
  self->StartStep(info, next);
}

CraftInfoPtr CraftingProgressContainer::CancelActiveCraft() {
  CraftInfoPtr active = activeCraft();
  if (!active) return nullptr;
  if (ICraftingActionValidator* v = validator.Get()) v->StopTimedRoutine(active->activeCraft);
  // Emitted while the order is still queued; the front is compared again afterwards because a
  // listener may have changed the queue.
  NotifyCraftCanceled(active, currentCraftProgress);
  if (!craftQueue.empty() && craftQueue.front() == active) craftQueue.pop_front();
  return active;
}

// Only the front order is reported as cancelled; any behind it are dropped without an event.
void CraftingProgressContainer::CancelActiveCraftAndClearQueue() {
  CancelActiveCraft();
  craftQueue.clear();
}

// Runs at the start of each timed step, so an order for 3 can report three starts.
void CraftingProgressContainer::NotifyCraftStart(const CraftInfoPtr& info) {
  PlayClip(*info, info->category ? info->category->craftingAudioClip : nullptr);
  OnCraftStart.Emit(info);
}

void CraftingProgressContainer::NotifyCraftSuccess(const CraftInfoPtr& info) {
  if (LangDatabase* lang = ProgressLang()) lang->craftedItem.Show(NameAndDescription(*info));
  PlayClip(*info, info->category ? info->category->successAudioClip : nullptr);
  OnCraftSuccess.Emit(info);
}

void CraftingProgressContainer::NotifyCraftFailed(const CraftInfoPtr& info) {
  if (LangDatabase* lang = ProgressLang()) lang->craftingFailed.Show(NameAndDescription(*info));
  PlayClip(*info, info->category ? info->category->failedAudioClip : nullptr);
  OnCraftFailed.Emit(info);
}

void CraftingProgressContainer::NotifyCraftProgress(const CraftInfoPtr& info, float progress) {
  // Stored before the event so that a cancel can report the last progress reached.
  currentCraftProgress = progress;
  OnCraftProgress.Emit(info, progress);
}

void CraftingProgressContainer::NotifyCraftCanceled(const CraftInfoPtr& info, float progress) {
  if (LangDatabase* lang = ProgressLang()) {
    auto args = NameAndDescription(*info);
    args.push_back(platform::culture::FormatFloat(progress));
    lang->craftingCanceled.Show(args);
  }
  PlayClip(*info, info->category ? info->category->canceledAudioClip : nullptr);
  OnCraftCancelled.Emit(info, progress);
}

void CraftingProgressContainer::PlayClip(const CraftInfo& info, const General::AudioClipInfoPtr& clip) {
  if (!clip || !clip->audioClip) return;
  engine::AudioSource* source = info.audioSource.Get();
  if (source == nullptr) {
    General::VelkinLogger::LogWarning(
        "Can't play crafting audio clip because there is no audio source attached to the trigger.");
    return;
  }
  source->clip = clip->audioClip;
  source->volume = clip->volume;
  source->pitch = clip->pitch;
  source->loop = clip->loop;
  source->Play();
}

// Stops a looping clip that would otherwise play on after an order is refused.
void CraftingProgressContainer::StopSound(const CraftInfo& info) {
  if (engine::AudioSource* source = info.audioSource.Get()) source->Stop();
}

}  // namespace Velkin::Pallimor
