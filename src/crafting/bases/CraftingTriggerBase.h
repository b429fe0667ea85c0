#pragma once
// A usable world object with its own input and output grids that drives a shared crafting
// window of type T. While the object is open the window shows its grids and every change made
// in the window is written back at once; items move between the grids by reference, through the
// slots' own setters (a copy raises no collection events).
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "crafting/bases/CraftingDelegates.h"
#include "crafting/bases/CraftingProgressContainer.h"
#include "crafting/bases/CraftingProgressShareSetting.h"
#include "crafting/bases/CraftingProgressSharingDataStructure.h"
#include "crafting/bases/CraftingWindowBase.h"
#include "crafting/bases/ICraftingActionValidator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/audio/AudioSource.h"
#include "hud/AudioSettings.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/ITriggerCallbacks.h"
#include "inventory/triggers/Trigger.h"

namespace Velkin::Pallimor {

template <class T>
class CraftingTriggerBase : public engine::Component,
                            public ICraftingActionValidator,
                            public General::ITriggerCallbacks {
 public:
  using Registry = CraftingProgressSharingDataStructure<CraftingProgressContainer>;

  // The validator's parts: the station's own object and queue; the craft steps are the window's.
  engine::GameObject* sceneObject() override { return &gameObject(); }
  std::shared_ptr<CraftingProgressContainer> progressContainer() override { return _progressContainer; }
  bool CanCraftBlueprint(InventoryPlayer* player, CraftInfo& craftInfo) override {
    T* window = craftingWindow.Get();
    return window != nullptr && window->CanCraftBlueprint(player, craftInfo);
  }
  bool RemoveRequiredCraftItemsAndCurrency(CraftInfo& craftInfo) override {
    T* window = craftingWindow.Get();
    return window != nullptr && window->RemoveRequiredCraftItemsAndCurrency(craftInfo);
  }
  void GiveCraftReward(CraftInfo& craftInfo) override {
    if (T* window = craftingWindow.Get()) window->GiveCraftReward(craftInfo);
  }
  bool CanGiveCraftReward(CraftInfo& craftInfo) override {
    T* window = craftingWindow.Get();
    return window != nullptr && window->CanGiveCraftReward(craftInfo);
  }
  engine::RoutineHandle StartTimedRoutine(engine::Routine routine) override {
    return StartRoutine(std::move(routine));
  }
  void StopTimedRoutine(const engine::RoutineHandle& routine) override { StopRoutine(routine); }

  const std::shared_ptr<CraftingCategory>& craftingCategory() const { return _craftingCategory; }

  // The station is opened: its grids go into the window, the window is bound to it and shown,
  // and the grid links are made.
  bool OnTriggerUsed(General::Player*) override {
    CopyItemsFromDataCollectionToUI();
    if (T* window = craftingWindow.Get()) {
      window->UseWithTrigger(_craftingCategory, _progressContainer, this, craftingItemsCollection.Get(),
                             craftingRewardItemsCollection.Get());
    }
    LinkGrids();
    return false;
  }
  // The station is closed: links removed, the window unbound and hidden, its grids copied back.
  bool OnTriggerUnUsed(General::Player*) override {
    links_.clear();
    if (T* window = craftingWindow.Get()) window->UnUseWithTrigger();
    CopyItemsFromUIToDataCollection();
    return false;
  }

  void OnCreate() override {
    SetWindow();
    if (!Registry_()) {
      auto factory = [](ICraftingActionValidator* validator, uint64_t instanceID) {
        return CreateNewProgressContainer(validator, instanceID);
      };
      Registry_() =
          std::make_unique<Registry>(factory, CreateNewProgressContainer(this, gameObject().InstanceId()));
    }
    _progressContainer =
        Registry_()->Get(this, gameObject().InstanceId(), RegistryKey(), _progressShareSetting);
    if (_progressContainer) {
      _progressContainer->removeItemsOnCraftStart = removeItemsOnCraftStart;
      ForwardContainerEvents();
    }
    engine::GameObject& object = gameObject();
    trigger = object.GetComponent<General::Trigger>();
    T* window = craftingWindow.Get();
    if (General::Trigger* t = trigger.Get(); t != nullptr && window != nullptr) t->window(window->window());
    if (window == nullptr || window->window() == nullptr) {
      General::VelkinLogger::LogWarning(
          "Crafting trigger created but no CraftingStandardUI found in scene, or not set in managers.");
    }
  }

  virtual void SetWindow() = 0;

  // Slot i of the station's grids gets the window's slot i (by reference).
  virtual void CopyItemsFromUIToDataCollection() {
    T* window = craftingWindow.Get();
    if (window == nullptr) return;
    // While open the items stay the window's (the player's actions reach them there); the copy
    // on closing hands them back to the station.
    const bool relink = !isOpen();
    Copy(window->mainItemsCollection.Get(), craftingItemsCollection.Get(), relink);
    Copy(window->storeRewardUIItemsInCollection.Get(), craftingRewardItemsCollection.Get(), relink);
  }
  // The same the other way, over the station grids' slots.
  virtual void CopyItemsFromDataCollectionToUI() {
    T* window = craftingWindow.Get();
    if (window == nullptr) return;
    Copy(craftingItemsCollection.Get(), window->mainItemsCollection.Get(), true);
    Copy(craftingRewardItemsCollection.Get(), window->storeRewardUIItemsInCollection.Get(), true);
  }

  static std::shared_ptr<CraftingProgressContainer> CreateNewProgressContainer(
      ICraftingActionValidator* validator, uint64_t instanceID) {
    engine::AudioSource* source = nullptr;
    if (engine::GameObject* object = validator != nullptr ? validator->sceneObject() : nullptr)
      source = object->GetComponent<engine::AudioSource>();
    if (AudioSettings* audio = AudioSettings::Instance()) source = audio->SetMixerSound(source);
    return std::make_shared<CraftingProgressContainer>(validator, instanceID, source);
  }

  // The registry of this window type, made by its first trigger.
  static Registry* progressContainerDataStructure() { return Registry_().get(); }
  // The key of a class and category: the class's hash plus the category's ID.
  size_t RegistryKey() const {
    return std::type_index(typeid(*this)).hash_code() +
           static_cast<size_t>(_craftingCategory ? _craftingCategory->ID : 0);
  }

  CraftingDelegates::CraftStart OnCraftStart;
  CraftingDelegates::CraftSuccess OnCraftSuccess;
  CraftingDelegates::CraftFailed OnCraftFailed;
  CraftingDelegates::CraftProgress OnCraftProgress;
  CraftingDelegates::CraftCanceled OnCraftCancelled;
  std::shared_ptr<CraftingCategory> _craftingCategory;
  // The save name: the saver names the grids after it and keeps the craft's start under it.
  std::string uniqueName;
  engine::Ref<ItemCollectionBase> craftingItemsCollection;
  engine::Ref<ItemCollectionBase> craftingRewardItemsCollection;
  engine::Ref<T> craftingWindow;
  engine::Ref<General::Trigger> trigger;
  bool removeItemsOnCraftStart = false;
  CraftingProgressShareSetting _progressShareSetting = CraftingProgressShareSetting::Default;

 protected:
  // The window's craft end, cancel and failure bind the window to this station again; the
  // window's grids write back into the station's; the station's reward grid shows in the window.
  void LinkGrids() {
    links_.clear();
    T* window = craftingWindow.Get();
    if (window == nullptr) return;
    auto update = [this](const CraftInfoPtr& info) { UpdateTrigger(info); };
    links_.emplace_back(window->OnCraftSuccess.Connect(*this, update));
    links_.emplace_back(window->OnCraftFailed.Connect(*this, update));
    links_.emplace_back(window->OnCraftCancelled.Connect(
        *this, [this](const CraftInfoPtr& info, float) { UpdateTrigger(info); }));
    // Swaps, merges, adds and removals change the window's grids without a set event; each of
    // them is written back too, so the station never crafts from what the grid held before.
    auto copyBack = [this] {
      if (!copying_) CopyItemsFromUIToDataCollection();
    };
    for (ItemCollectionBase* grid :
         {window->mainItemsCollection.Get(), window->storeRewardUIItemsInCollection.Get()}) {
      if (grid == nullptr) continue;
      links_.emplace_back(grid->OnAddedItem.Connect(
          *this, [copyBack](const ItemCollectionBase::Items&, uint32_t, bool) { copyBack(); }));
      links_.emplace_back(grid->OnSwappedItems.Connect(
          *this, [copyBack](ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t) { copyBack(); }));
      links_.emplace_back(grid->OnMergedSlots.Connect(
          *this, [copyBack](ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t) { copyBack(); }));
    }
    if (ItemCollectionBase* main = window->mainItemsCollection.Get()) {
      links_.emplace_back(main->OnSetItem.Connect(
          *this, [copyBack](uint32_t, const ItemCollectionBase::ItemPtr&) { copyBack(); }));
      links_.emplace_back(main->OnRemovedItem.Connect(
          *this,
          [copyBack](const ItemCollectionBase::ItemPtr&, uint32_t, uint32_t, uint32_t) { copyBack(); }));
    }
    if (ItemCollectionBase* rewards = window->storeRewardUIItemsInCollection.Get()) {
      links_.emplace_back(rewards->OnRemovedItem.Connect(
          *this, [this](const ItemCollectionBase::ItemPtr&, uint32_t, uint32_t slot, uint32_t) {
            ItemCollectionBase* own = craftingRewardItemsCollection.Get();
            if (own == nullptr || slot >= own->collectionSize()) return;
            Place(*own, slot, nullptr);
          }));
    }
    if (ItemCollectionBase* own = craftingRewardItemsCollection.Get()) {
      links_.emplace_back(own->OnSetItem.Connect(*this, [this](uint32_t, const ItemCollectionBase::ItemPtr&) {
        if (!copying_) CopyItemsFromDataCollectionToUI();
      }));
    }
  }

  void UpdateTrigger(const CraftInfoPtr& info) {
    if (T* window = craftingWindow.Get()) {
      window->UseWithTrigger(info ? info->category : _craftingCategory, _progressContainer, this,
                             craftingItemsCollection.Get(), craftingRewardItemsCollection.Get());
    }
  }

  // Between OnTriggerUsed and OnTriggerUnUsed.
  bool isOpen() const { return !links_.empty(); }

  std::shared_ptr<CraftingProgressContainer> _progressContainer;
  std::vector<engine::ScopedConnection> links_;
  // Set while the grids are copied, so nothing the copy sets off copies back.
  bool copying_ = false;

 private:
  static std::unique_ptr<Registry>& Registry_() {
    static std::unique_ptr<Registry> registry;
    return registry;
  }

  // The slot's own setter: a copy raises no collection events and needs no put-in permission.
  // Without `relink` the item keeps the collection and place it names as its own.
  static void Place(ItemCollectionBase& grid, uint32_t slot, ItemCollectionBase::ItemPtr item,
                    bool relink = true) {
    if (slot >= grid.collectionSize()) return;
    InventoryItemBase* held = item.get();
    ItemCollectionBase* owner = held != nullptr ? held->itemCollection.Get() : nullptr;
    const uint32_t place = held != nullptr ? held->index : 0;
    grid[slot]->item(std::move(item));
    if (held != nullptr && !relink) {
      held->itemCollection = owner;
      held->index = place;
    }
    grid.RepaintSlot(slot);
  }

  // Slot by slot over the source's slots.
  void Copy(ItemCollectionBase* from, ItemCollectionBase* to, bool relink) {
    if (from == nullptr || to == nullptr) return;
    const bool wasCopying = copying_;
    copying_ = true;
    for (uint32_t i = 0; i < from->collectionSize() && i < to->collectionSize(); ++i) {
      Place(*to, i, (*from)[i]->item(), relink);
    }
    copying_ = wasCopying;
  }

  void ForwardContainerEvents() {
    containerEvents_.clear();
    auto& c = *_progressContainer;
    containerEvents_.emplace_back(
        c.OnCraftStart.Connect(*this, [this](const CraftInfoPtr& i) { OnCraftStart.Emit(i); }));
    containerEvents_.emplace_back(
        c.OnCraftSuccess.Connect(*this, [this](const CraftInfoPtr& i) { OnCraftSuccess.Emit(i); }));
    containerEvents_.emplace_back(
        c.OnCraftFailed.Connect(*this, [this](const CraftInfoPtr& i) { OnCraftFailed.Emit(i); }));
    containerEvents_.emplace_back(c.OnCraftProgress.Connect(
        *this, [this](const CraftInfoPtr& i, float progress) { OnCraftProgress.Emit(i, progress); }));
    containerEvents_.emplace_back(c.OnCraftCancelled.Connect(
        *this, [this](const CraftInfoPtr& i, float progress) { OnCraftCancelled.Emit(i, progress); }));
  }

  std::vector<engine::ScopedConnection> containerEvents_;
};

}  // namespace Velkin::Pallimor
