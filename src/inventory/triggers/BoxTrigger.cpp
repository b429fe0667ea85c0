/*
 * Moves a box's items between its own array and the shared box window. OnBegin finds the window
 * and prepares the items; OnTriggerUsed fills the window, then listens to it, and each change
 * heard there copies the slots back into the array. OnTriggerUnUsed takes a last copy and stops
 * listening before the window hides. Changes of items also refresh the quest arrows, and an
 * emptied window leads to Emptied, which may remove the object.
 */
#include "inventory/triggers/BoxTrigger.h"

#include <algorithm>

#include "crafting/BoxUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "inventory/collections/IInventoryItemContainerGenerator.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "player/ResourceController.h"
#include "quests/Quest.h"
#include "worldmap/MapMarker.h"

namespace Velkin::Pallimor {

void BoxTrigger::Describe(engine::TypeDescription& t) {
  t.Field("_uniqueName", &BoxTrigger::_uniqueName);
  t.Count("BoxSize", &BoxTrigger::BoxSize);
  t.Field("isGenDynamic", &BoxTrigger::isGenDynamic);
  t.Field("isLoot", &BoxTrigger::isLoot);
  t.Field("notSaveWhenEmpty", &BoxTrigger::notSaveWhenEmpty);
  t.Field("_destroyWhenEmpty", &BoxTrigger::_destroyWhenEmpty);
  t.Field("_firstCheck", &BoxTrigger::_firstCheck);
}

void BoxTrigger::OnBegin() {
  // A name set earlier is kept. An unnamed box gets one from the saver's number: 7 makes "Box7".
  // Without a saver the name stays empty.
  if (LocationSaverLoader* saver = LocationSaverLoader::Instance(); saver != nullptr && _uniqueName.empty()) {
    _uniqueName = "Box" + std::to_string(saver->numBoxDyn());
  }
  InventoryManager* manager = InventoryManager::instance();
  engine::GameObject* boxObject = manager != nullptr ? manager->box.Get() : nullptr;
  _boxUI = boxObject != nullptr ? boxObject->GetComponentInChildren<BoxUI>(true) : nullptr;
  // Without the window the box stays inert: OnTriggerUsed checks _boxUI again and does nothing.
  if (!_boxUI) {
    General::VelkinLogger::LogWarning("No Box window set, yet there's a Boxable object in the scene");
    return;
  }
  if (gameObject().GetComponent<IInventoryItemContainerGenerator>() == nullptr) {
    // Scene presets become copies of their own, so changes never reach the database entries.
    for (auto& item : _items) {
      if (item) item = item->Clone();
    }
  }
  SearchingForQuestItem();
  _window = _boxUI->window();
  _trigger = gameObject().GetComponent<General::TriggerBase>();
  animator = gameObject().GetComponent<engine::Animator>();
}

void BoxTrigger::OnRemove() { Listen(false); }

General::UI::UIWindow* BoxTrigger::window() {
  // Looked up again whenever the stored reference is empty, for instance when OnBegin got no
  // window from the box UI.
  if (!_window && _boxUI) _window = _boxUI->window();
  return _window.Get();
}

bool BoxTrigger::OnTriggerUsed(General::Player*) {
  BoxUI* box = _boxUI.Get();
  if (box == nullptr) return false;
  box->Clear();
  // The array gets exactly BoxSize places: with 25 and three items, 22 null places follow. A
  // negative size counts as 0, because the cast to size_t would turn it into a huge number.
  _items.resize(static_cast<size_t>(std::max(BoxSize, 0)));
  box->SetItems(_items, ItemCollectionBase::kKeepParent, ItemCollectionBase::kRepaint);
  for (const CurrencyDecorator& currency : currencies) box->AddCurrency(currency.currency, currency.amount());
  CopyItemsFromBoxCollection();
  // Connected only after the window is filled, so that pouring in the items and currencies is not
  // taken for a player's change.
  Listen(true);
  box->isLoot = isLoot;
  box->uniqueName = _uniqueName;
  box->isBuilding = gameObject().GetComponent<Tessaro::Inventory::ObjectSaverLoader>() != nullptr;
  // Shown last, when the window already has its contents, loot flag and box name.
  if (General::UI::UIWindow* w = window()) w->DoShow(true);
  return false;
}

bool BoxTrigger::OnTriggerUnUsed(General::Player*) {
  // The order matters: the slots are copied while the window still holds them, and the connections
  // are cut before it hides. The next box to use the shared window clears it, and a connection
  // left open could carry that into this box's array.
  if (_boxUI) CopyItemsFromBoxCollection();
  Listen(false);
  if (General::UI::UIWindow* w = window()) w->DoHide();
  return false;
}

void BoxTrigger::Listen(bool listen) {
  // Old connections go first, so repeated calls never leave two handlers on one signal, and
  // Listen(false) works even when the window is gone.
  added_.Disconnect();
  removed_.Disconnect();
  currency_.Disconnect();
  BoxUI* box = _boxUI.Get();
  if (!listen || box == nullptr) return;
  added_ = box->OnAddedItem.Connect(
      *this, [this](const ItemCollectionBase::Items&, uint32_t, bool) { ItemAdded(); });
  removed_ =
      box->OnRemovedItem.Connect(*this, [this](const ItemPtr& item, uint32_t id, uint32_t slot,
                                               uint32_t amount) { ItemRemoved(item, id, slot, amount); });
  currency_ =
      box->OnCurrencyChanged.Connect(*this, [this](float, CurrencyDecorator& d) { CurrencyChanged(d); });
}

void BoxTrigger::CopyItemsFromBoxCollection() {
  BoxUI* box = _boxUI.Get();
  if (box == nullptr) return;
  // The array takes the window's size and order, so an index means the same slot in both; empty
  // slots stay null. The item pointers are shared with the window, not cloned.
  Items copied(box->collectionSize());
  for (uint32_t i = 0; i < box->collectionSize(); ++i) {
    if (ICollectionItem* slot = (*box)[i]) copied[i] = slot->item();
  }
  _items = std::move(copied);
}

void BoxTrigger::ItemAdded() {
  CopyItemsFromBoxCollection();
  SearchingForQuestItem();
}

void BoxTrigger::ItemRemoved(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount) {
  // The copy already shows the slot as the window holds it: empty when the whole stack left,
  // the rest of the stack when part of it did.
  CopyItemsFromBoxCollection();
  // Emitted after the copy, so listeners that read items() see the box without what was taken.
  OnBoxedItem.Emit(item, itemID, slot, amount);
  if (_boxUI && _boxUI->isEmpty()) Emptied();
  SearchingForQuestItem();
}

void BoxTrigger::CurrencyChanged(CurrencyDecorator& decorator) {
  for (CurrencyDecorator& own : currencies) {
    // Currencies are matched by ID, not by pointer; an entry without a currency is skipped on
    // either side.
    if (own.currency && decorator.currency && own.currency->ID == decorator.currency->ID)
      own.amount(decorator.amount());
  }
  if (_boxUI && _boxUI->isEmpty()) {
    // Un-used before Emptied, which may remove this object together with its trigger.
    if (General::TriggerBase* t = _trigger.Get()) t->UnUse();
    Emptied();
  }
}

void BoxTrigger::Emptied() {
  // Listeners run first, while the object and its components are still in place.
  OnEmpty.Emit();
  MapMarker* marker = gameObject().GetComponent<MapMarker>();
  if (marker != nullptr && marker->markerCategory == MapMarker::CategoryOfMarkers::zombie) marker->hide();
  // Only a loot box with a ResourceController is switched off and untagged here; the zombie marker
  // above hides for other boxes too.
  if (auto* target = gameObject().GetComponent<ResourceController>(); target != nullptr && isLoot) {
    target->SetOff();
    if (marker != nullptr) marker->isActive = false;
    gameObject().Tag("Untagged");
  }
  // Last: a removed object's components read as gone at once.
  if (_destroyWhenEmpty) engine::Remove(&gameObject());
}

// The index is a position in the database's item list, not an item ID. The entry is cloned so that
// changes to the boxed item leave the database alone.
void BoxTrigger::AddItem(int32_t itemIndex) {
  const ItemDatabase* database = ItemManager::Database();
  if (database == nullptr || itemIndex < 0 || static_cast<size_t>(itemIndex) >= database->items.size()) {
    General::VelkinLogger::LogWarning("Box " + _uniqueName + " cannot take item " +
                                      std::to_string(itemIndex) + ": the item database does not hold it");
    return;
  }
  ItemPtr copy = database->items[static_cast<size_t>(itemIndex)]->Clone();
  auto empty = std::find(_items.begin(), _items.end(), nullptr);
  if (empty != _items.end()) {
    *empty = std::move(copy);
  } else {
    _items.push_back(std::move(copy));
  }
  // This only warns; the item has been added. With BoxSize 25 the 26th place is the first to be
  // reported.
  if (_items.size() > static_cast<size_t>(std::max(BoxSize, 0))) {
    General::VelkinLogger::LogWarning("Box " + _uniqueName + " holds more places than its window shows");
  }
}

void BoxTrigger::SearchingForQuestItem() {
  Quest* quest = Quest::Instance();
  if (quest == nullptr) {
    // The quest manager may not have been created yet in this scene.
    if ((quest = engine::FindObjectOfType<Quest>(true)) != nullptr) {
      quest->OnCreate();
      // Read again rather than using the found object, so the search below runs only if OnCreate
      // has made an instance available. Without one, no item counts as searched for and the arrows
      // go.
      quest = Quest::Instance();
    }
  }
  const bool searched =
      quest != nullptr && std::any_of(_items.begin(), _items.end(), [quest](const ItemPtr& item) {
        return item && quest->IsFoundQuestItem(static_cast<int32_t>(item->ID()));
      });
  SetActiveMarkArrows(searched);
}

void BoxTrigger::SetActiveMarkArrows(bool active) {
  if (!active) {
    if (_markArrows) engine::Remove(_markArrows.Get());
    _markArrows = nullptr;
    return;
  }
  // The search runs after every item change, so arrows already shown are kept instead of being
  // created again.
  if (_markArrows) return;
  engine::GameObject* arrows = engine::Instantiate(std::string_view("MarkArrows"));
  if (arrows == nullptr) return;
  arrows->Name("MarkArrows");
  arrows->SetParent(&gameObject(), false);
  const float scaleY = gameObject().transform().LocalScale().y;
  // Dividing by the box's scale cancels it: at scale 0.5 the local height is 4, and 4 × 0.5 puts
  // the arrows 2 units up. A zero scale would divide by zero, so plain 2 is used.
  arrows->transform().LocalPosition(glm::vec3(0, scaleY != 0 ? 2.0f / scaleY : 2.0f, 0));
  _markArrows = arrows;
  if (auto* marker = gameObject().GetComponent<MapMarker>()) marker->SetGreenColorMarkerToQuest();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::BoxTrigger, "Velkin.Pallimor.BoxTrigger");
