/*
 * Runs the blueprint crafting window: it lists blueprints by category, lets the player learn them
 * for points, and hands out what was crafted. Setting a category rebuilds the rows from the pools
 * and selects one blueprint; a click selects another, and both go through Select, which updates
 * the buttons, the required items and the page. The open folds, scroll position, chosen blueprint
 * and learned blueprints live in GameManager, so a rebuild restores them. While the window is
 * shown, a change of the level stat unlocks rows without a rebuild.
 */
#include "crafting/CraftingWindowStandard.h"

#include <algorithm>

#include "analytics/DevToDevVorlane.h"
#include "crafting/InventoryCraftingCategory.h"
#include "crafting/InventoryWindow.h"
#include "crafting/layout/Interface.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/database/CraftingCategoryField.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/InventoryItemUtility.h"
#include "inventory/items/Translate.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsCollection.h"
#include "inventory/windows/UIWindow.h"
#include "inventory/windows/UIWindowPage.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "quests/Quest.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::CraftInfo;
using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::UI::InventoryCraftingBlueprintUI;
using Items = Velkin::Pallimor::ItemCollectionBase::Items;

namespace {

// Without a game manager the level is 0, so blueprints with an access level above 0 count as
// locked.
int32_t Level() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->LVL() : 0;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic != nullptr) graphic->color.a = alpha;
}

// Whether the item can be worn at once: it is equipment and nothing is worn in its type.
bool WearableNow(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item) {
  auto* equippable = dynamic_cast<EquippableInventoryItem*>(item.get());
  // Equipment without a type is refused here, before its type's name is needed to look up what is
  // worn.
  if (equippable == nullptr || !equippable->equipmentType()) return false;
  return InventoryManager::GetCurrentEquippableItem(equippable->equipmentType()->name) == nullptr;
}

// The first-craft hint of a blueprint: shown once, when its text is not empty and a HUD exists.
void FirstCraftHint(const CraftingBlueprint& blueprint, int32_t id, std::string_view key,
                    std::string_view term) {
  if (blueprint._ID != id || GP_PlayerPrefs::GetInt(key, 0) != 0) return;
  // The key is written before the text is looked up, so the hint gets a single try, even if its
  // text turns out empty.
  GP_PlayerPrefs::SetInt(key, 1);
  const std::string text = Velkin::Pallimor::TranslateTerm(term).value_or("");
  if (text.empty()) return;
  if (Status* hud = Status::Instance()) hud->AddQuestMessage(text);
}

}  // namespace

void CraftingWindowStandard::Describe(engine::TypeDescription& t) {
  CraftingWindowStandardUI::Describe(t);
  t.Field("craftingCategories", &CraftingWindowStandard::craftingCategories);
  t.Field("blueprintLearnButton", &CraftingWindowStandard::blueprintLearnButton);
  t.Field("needLVL", &CraftingWindowStandard::needLVL);
  t.Field("needLVLText", &CraftingWindowStandard::needLVLText);
  t.Field("pointsText", &CraftingWindowStandard::pointsText);
  t.Field("pointsLearnText", &CraftingWindowStandard::pointsLearnText);
  t.Field("goldButton", &CraftingWindowStandard::goldButton);
  // Methods are exposed under string names, as the fields are: renaming a member in C++ does not
  // change its name here.
  t.Method("OnLearnButtonClicked", &CraftingWindowStandard::OnLearnButtonClicked);
  t.Method("NoticeWindowSetPosition", &CraftingWindowStandard::NoticeWindowSetPosition);
  t.Method("NoticeWindowResetPosition", &CraftingWindowStandard::NoticeWindowResetPosition);
}

void CraftingWindowStandard::OnCreate() {
  CraftingWindowStandardUI::OnCreate();
  if (engine::Button* button = blueprintLearnButton.Get())
    learnClick_ = button->onClick.AddListener(*this, [this] { OnLearnButtonClicked(); });
  if (engine::Button* button = goldButton.Get()) {
    goldClick_ = button->onClick.AddListener(*this, [] {
      // The store is opened first and the crafting window hidden after it, so the player is left
      // with the store in front.
      if (GameManager* game = GameManager::Instance()) game->OpenStore("Gold button blueprints", "coins");
      if (InventoryManager* manager = InventoryManager::instance();
          manager != nullptr && manager->craftingStandard) {
        if (auto* w = manager->craftingStandard->window()) w->Hide();
      }
    });
  }
  if (engine::GameObject* rows = blueprintsContainer.Get(); rows != nullptr && rows->Parent() != nullptr) {
    // The scroll view is searched for upward from the rows container's parent. Its vertical
    // position is saved on each scroll, and SetCraftingCategory puts it back after rebuilding the
    // rows.
    if (auto* scroll = rows->Parent()->GetComponentInParent<engine::ScrollRect>()) {
      scrolled_ = scroll->onValueChanged.AddListener(*this, [](glm::vec2 position) {
        if (GameManager* game = GameManager::Instance()) game->positionYCraftScroll = position.y;
      });
    }
  }
}

void CraftingWindowStandard::OnActivate() {
  Interface::CraftingStandart(&gameObject());
  // The window listens for damage only while it is active: OnDeactivate drops the subscription
  // made here.
  if (platform::Installed())
    damageTaken_ =
        platform::Current().Events().StartListening("PlayerDamageTaken", [this] { PlayerDamageTaken(); });
}

void CraftingWindowStandard::OnDeactivate() { damageTaken_.Disconnect(); }

void CraftingWindowStandard::PlayerDamageTaken() {
  InventoryManager* manager = InventoryManager::instance();
  auto* notice = manager != nullptr ? manager->playerDamageTaken.Get() : nullptr;
  auto* w = window();
  // The notice is left alone if it is already up, and does not appear for a crafting window that
  // is active but not visible.
  if (notice != nullptr && !notice->isVisible() && w != nullptr && w->isVisible()) notice->Show();
}

void CraftingWindowStandard::ShowPoints() {
  GameManager* game = GameManager::Instance();
  if (engine::Text* text = pointsText.Get(); text != nullptr && game != nullptr)
    text->text = platform::culture::FormatInt(game->points());
}

// Refreshes the points, clears a damage notice left from before and follows the player's level
// stat until the window is hidden.
void CraftingWindowStandard::OnWindowShown() {
  CraftingWindowStandardUI::OnWindowShown();
  ShowPoints();
  InventoryManager* manager = InventoryManager::instance();
  if (auto* notice = manager != nullptr ? manager->playerDamageTaken.Get() : nullptr;
      notice != nullptr && notice->isVisible())
    notice->Hide();
  // The old connection is dropped ahead of the early return below, so with no player or level stat
  // to follow the window does not stay tied to a former one.
  levelChanged_ = {};
  InventoryWindow* inventory = InventoryWindow::Instance();
  Velkin::General::Player* player = inventory != nullptr ? inventory->player.Get() : nullptr;
  Velkin::Pallimor::InventoryPlayer* owner = player != nullptr ? player->inventoryPlayer() : nullptr;
  if (owner == nullptr || !inventory->statLVL) return;
  if (Velkin::Pallimor::Stat* level = owner->stats.Get(*inventory->statLVL)) {
    levelChanged_ =
        level->OnValueChanged.Connect(*this, [this](Velkin::Pallimor::Stat& stat) { StatLVLChanged(&stat); });
  }
}

void CraftingWindowStandard::OnWindowHidden() {
  CraftingWindowStandardUI::OnWindowHidden();
  ShowPoints();
  levelChanged_ = {};
}

// Gives the blueprints to list in a category, in bComparer's order. Null entries are left out, so
// callers may dereference what they get; a null category gives an empty list.
CraftingWindowStandard::Blueprints CraftingWindowStandard::GetBlueprints(const Category& category) {
  Blueprints listed;
  if (!category) return listed;
  for (const auto& blueprint : category->blueprints) {
    if (blueprint && blueprint->playerLearnedBlueprint) listed.push_back(blueprint);
  }
  // Blueprints of one level keep their category order.
  std::stable_sort(listed.begin(), listed.end(), bComparer);
  return listed;
}

// Looks for the blueprint's ID, written as decimal text, among the keys of blueprintPoints:
// blueprint 20 is learned when an entry has the key "20". Without a game manager nothing counts as
// learned.
bool CraftingWindowStandard::IsLearned(const CraftingBlueprint& blueprint) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return false;
  const std::string key = platform::culture::FormatInt(blueprint._ID);
  return std::any_of(game->blueprintPoints.begin(), game->blueprintPoints.end(),
                     [&key](const auto& entry) { return entry.first == key; });
}

// True when the level is reached, learning costs at least 1 point and it has not been done. The
// player's points are not considered: a blueprint costing 3 still counts with 2 points in hand. A
// cost of 0 gives false, since such a blueprint can be crafted without learning.
bool CraftingWindowStandard::CanBeLearned(const CraftingBlueprint& blueprint) {
  return Level() >= blueprint.accessLevel && blueprint.accessPoints >= 1 && !IsLearned(blueprint);
}

int32_t CraftingWindowStandard::CountBlueprintsNotLearning() {
  int32_t count = 0;
  for (const auto& category : craftingCategories) {
    // Walks the same lists as the window shows, so blueprints that GetBlueprints leaves out are
    // not counted. With no craftingCategories set the count is 0.
    for (const auto& blueprint : GetBlueprints(category)) count += CanBeLearned(*blueprint) ? 1 : 0;
  }
  return count;
}

void CraftingWindowStandard::ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(shown);
}

void CraftingWindowStandard::RowAlpha(InventoryCraftingBlueprintUI& row, float alpha) {
  if (engine::Button* button = row.button.Get())
    SetAlpha(button->gameObject().GetComponent<engine::Image>(), alpha);
  SetAlpha(row.blueprintIcon.Get(), alpha);
  SetAlpha(row.blueprintName.Get(), alpha);
}

// Shows one of three things: the needed level, the craft button or the learn button. For a
// blueprint of level 5 costing 2 points, a player of level 4 sees the sign "5", and one of level 5
// the learn button with "2" until it is learned, then the craft button.
void CraftingWindowStandard::SetAccessButtons(const CraftingBlueprint& blueprint) {
  // All three are hidden first, so the branch below needs to show just its own and nothing of the
  // previous blueprint remains.
  ShowButton(blueprintCraftButton, false);
  ShowButton(blueprintLearnButton, false);
  if (engine::GameObject* sign = needLVL.Get()) sign->SetActive(false);
  if (Level() < blueprint.accessLevel) {
    if (engine::Text* text = needLVLText.Get())
      text->text = platform::culture::FormatInt(blueprint.accessLevel);
    if (engine::GameObject* sign = needLVL.Get()) sign->SetActive(true);
  } else if (blueprint.accessPoints <= 0 || IsLearned(blueprint)) {
    ShowButton(blueprintCraftButton, true);
  } else {
    if (engine::Text* text = pointsLearnText.Get())
      text->text = platform::culture::FormatInt(blueprint.accessPoints);
    ShowButton(blueprintLearnButton, true);
  }
}

void CraftingWindowStandard::SetCraftingCategory(Category category) {
  CraftingWindowStandardUI::SetCraftingCategory(std::move(category));
  if (categoryPool) categoryPool->DestroyAll();
  if (blueprintPool) {
    // Rows are reset before DestroyAll, because the loop finds them through the pool's active
    // objects.
    for (const auto& row : blueprintPool->ActiveObjects()) {
      if (row) row->ResetStateForPool();
    }
    blueprintPool->DestroyAll();
  }
  // Clearing the selection lets the rebuild below choose a row again; SetCraftingCategoryOne
  // selects only while this is null.
  selectButton = nullptr;
  if (craftingCategories.empty()) {
    SetCraftingCategoryOne(currentCategory);
  } else {
    // With a category list set, the whole list is shown, whichever category was passed in. The
    // title and description are overwritten by each one, so the last category's remain.
    for (const auto& one : craftingCategories) SetCraftingCategoryOne(one);
  }
  if (engine::GameObject* rows = blueprintsContainer.Get(); rows != nullptr && rows->Parent() != nullptr) {
    GameManager* game = GameManager::Instance();
    if (auto* scroll = rows->Parent()->GetComponentInParent<engine::ScrollRect>();
        scroll != nullptr && game != nullptr)
      scroll->VerticalNormalizedPosition(game->positionYCraftScroll);
  }
}

// The blueprint must not be null. The button may be: then only the event system's selection is
// skipped.
void CraftingWindowStandard::Select(engine::Button* button, const Blueprint& blueprint) {
  if (button != nullptr) {
    if (engine::EventSystem* events = engine::EventSystem::Current())
      events->SetSelectedGameObject(&button->gameObject());
  }
  SetAccessButtons(*blueprint);
  SetCraftingBlueprint(blueprint);
  // The blueprint's page is shown before the empty page is hidden.
  if (Velkin::General::UI::UIWindowPage* page = blueprintCraftPage.Get();
      page != nullptr && !page->isVisible())
    page->Show();
  // Pages not yet registered with the window (before their first frame) do not hide each other.
  if (Velkin::General::UI::UIWindowPage* empty = noBlueprintSelectedPage.Get();
      empty != nullptr && empty->isVisible())
    empty->Hide();
}

// Appends one category to the list: a row per blueprint and, with a category template, a foldable
// header that holds them. It adds to what is already there, so SetCraftingCategory empties the
// pools before calling it.
void CraftingWindowStandard::SetCraftingCategoryOne(const Category& category) {
  if (!category) return;
  if (engine::InputField* field = blueprintCraftAmountInput.Get()) field->text("1");
  if (engine::Text* text = currentCategoryTitle.Get()) text->text = category->name;
  if (engine::Text* text = currentCategoryDescription.Get()) text->text = category->description;
  // Only while nothing is selected: a later category must not hide the page of a blueprint
  // selected in an earlier one.
  if (Velkin::General::UI::UIWindowPage* page = noBlueprintSelectedPage.Get();
      page != nullptr && !selectButton)
    page->Show();
  if (!blueprintPool) return;
  GameManager* game = GameManager::Instance();
  engine::GameObject* rowsParent = nullptr;
  bool first = true;
  for (const auto& blueprint : GetBlueprints(category)) {
    InventoryCraftingBlueprintUI* row = blueprintPool->Get(true);
    if (row == nullptr) continue;
    // The row starts in the general container and moves under the header further down, if there is
    // one. Without a header it stays here.
    if (engine::GameObject* rows = blueprintsContainer.Get()) row->gameObject().SetParent(rows, false);
    row->Repaint(*blueprint);
    if (Level() < blueprint->accessLevel) {
      if (engine::Image* mark = row->labelIcon.Get()) mark->gameObject().SetActive(false);
      // A locked row is dimmed to 0.4 and has no mark. It can still be clicked, and
      // SetAccessButtons then shows the level it needs.
      RowAlpha(*row, 0.4f);
    } else {
      if (engine::Image* mark = row->labelIcon.Get()) mark->gameObject().SetActive(CanBeLearned(*blueprint));
      RowAlpha(*row, 1.0f);
    }
    if (blueprintCategoryTemplate) {
      const auto& result = blueprint->resultItems.empty() ? nullptr : blueprint->resultItems.front().item;
      // The level is stored on the row because StatLVLChanged has only the rows to go by when it
      // decides which of them to unlock.
      row->accessLevel = blueprint->accessLevel;
      row->ID = result ? static_cast<int64_t>(result->ID()) : -1;
      // The first listed blueprint brings the header with it, so a category with nothing to list
      // gets none. The header is also given the category of that blueprint's first result, or null
      // if it has no result.
      if (first) {
        auto* header =
            categoryPool ? dynamic_cast<InventoryCraftingCategory*>(categoryPool->Get(true)) : nullptr;
        if (header != nullptr) {
          header->ID = category->ID;
          header->Repaint(*category, result ? result->category().get() : nullptr);
          if (engine::GameObject* rows = blueprintsContainer.Get())
            header->gameObject().SetParent(rows, false);
          rowsParent = header->container.Get();
          if (game != nullptr) {
            // A category met for the first time in the game run starts folded.
            const int32_t stored = game->openCraftCategories.try_emplace(category->ID, 0).first->second;
            // The fold button toggles, so it is pressed only when the header differs from the
            // stored state.
            if ((stored != 0) != header->isVisible) header->OnFoldButtonClicked();
          }
        }
      }
      if (rowsParent != nullptr) row->gameObject().SetParent(rowsParent, false);
    }
    first = false;
    engine::Button* button = row->button.Get();
    // A stored choice of -1 takes the first row listed. Any other value waits for the blueprint
    // with that ID: with 20 stored, rows are passed over until blueprint 20, and if it is not
    // listed none is selected here.
    if (!selectButton && game != nullptr &&
        (game->selectCraftBlueprint == -1 || game->selectCraftBlueprint == blueprint->_ID)) {
      // Set before Select, so later rows and categories see that a selection exists.
      selectButton = button;
      Select(button, blueprint);
    }
    if (button != nullptr) {
      // The blueprint is captured by value: the list it came from is gone by the time the row is
      // clicked.
      button->onClick.AddListener(*this, [this, button, blueprint] {
        currentBlueprint = blueprint;
        Select(button, blueprint);
        // Remembering the ID makes the next rebuild select this blueprint again.
        if (GameManager* manager = GameManager::Instance()) manager->selectCraftBlueprint = blueprint->_ID;
      });
    }
  }
}

void CraftingWindowStandard::SetCraftingBlueprint(Blueprint blueprint) {
  CraftingWindowStandardUI::SetCraftingBlueprint(std::move(blueprint));
  Velkin::General::UI::UIWindow* w = window();
  // In a hidden window the base still takes the blueprint, but the required items are not drawn
  // and nothing is reported to analytics.
  if (w == nullptr || !w->isVisible()) return;
  if (blueprintRequiredItemsPool && currentBlueprint) {
    // The old slots are removed first, or the new blueprint's items would be added after them.
    blueprintRequiredItemsPool->DestroyAll();
    // The bank is counted along with the inventory only if the current category asks for it.
    const bool bank = currentCategory && currentCategory->alsoScanBankForRequiredItems;
    for (const auto& row : currentBlueprint->requiredItems) {
      if (!row.item) continue;
      Velkin::Pallimor::ItemCollectionSlotUI* slot = blueprintRequiredItemsPool->Get(true);
      if (slot == nullptr) continue;
      if (engine::GameObject* parent = blueprintRequiredItemsContainer.Get())
        slot->gameObject().SetParent(parent, false);
      if (engine::Image* icon = slot->icon.Get()) {
        icon->sprite = row.item->icon();
        icon->color = itemsAvailableColor;
      }
      if (engine::Text* amount = slot->amountText.Get()) {
        const uint32_t count = InventoryManager::GetItemCount(row.item->ID(), bank);
        amount->text = platform::culture::FormatInt(static_cast<int64_t>(count)) + "/" +
                       platform::culture::FormatInt(static_cast<int64_t>(row.amount));
        // Shown as held/needed: 3 of 5 reads "3/5" in the missing colour, while 5 of 5 or more
        // takes the available colour.
        amount->color = count < row.amount ? itemsNotAvailableColor : itemsAvailableColor;
        amount->gameObject().SetActive(true);
      }
    }
  }
  if (DevToDevVorlane* analytics = DevToDevVorlane::Instance(); analytics != nullptr && currentBlueprint) {
    analytics->SelectItemForCraft(currentCategory ? currentCategory->name : std::string(),
                                  currentBlueprint->name());
  }
}

// Answers a change of the level stat while the window is shown: the selected blueprint's buttons
// are worked out again and rows within reach lose their dimming. The stat serves as a signal; the
// level itself is read from GameManager through Level().
void CraftingWindowStandard::StatLVLChanged(Velkin::Pallimor::Stat* stat) {
  if (stat == nullptr || GameManager::Instance() == nullptr || !currentBlueprint) return;
  SetAccessButtons(*currentBlueprint);
  if (!blueprintPool) return;
  for (const auto& row : blueprintPool->ActiveObjects()) {
    // Rows still above the player's level keep their locked look.
    if (!row || row->accessLevel > Level()) continue;
    if (engine::Image* mark = row->labelIcon.Get()) mark->gameObject().SetActive(true);
    RowAlpha(*row, 1.0f);
  }
}

// Learns the selected blueprint: records it, takes its cost from the points and updates the
// buttons and rows in place, without rebuilding the list.
void CraftingWindowStandard::OnLearnButtonClicked() {
  GameManager* game = GameManager::Instance();
  // Nothing to learn, or learned already: a second press must not charge again.
  if (game == nullptr || !currentBlueprint || IsLearned(*currentBlueprint)) return;
  const CraftingBlueprint& blueprint = *currentBlueprint;
  // Too few points end it here with a message: at a cost of 3 and 2 points held, nothing is
  // recorded or taken.
  if (game->points() < blueprint.accessPoints) {
    if (auto* access = Velkin::Pallimor::IInventoryAccess::Find())
      access->langDatabase()->craftingDontLearnBlueprint.Show({});
    return;
  }
  game->AddBlueprintPoints(blueprint._ID, blueprint.accessPoints);
  // A blueprint without a positive cost takes no points. The check also keeps a negative cost from
  // adding some.
  if (blueprint.accessPoints > 0) game->ChangePoints(-blueprint.accessPoints);
  ShowButton(blueprintLearnButton, false);
  ShowButton(blueprintCraftButton, true);
  ShowPoints();
  if (blueprintPool) {
    const std::string name = blueprint.nameLocalize();
    for (const auto& row : blueprintPool->ActiveObjects()) {
      // The row is found by the name it displays, so nameLocalize() has to give the very text the
      // row was painted with.
      if (!row || !row->blueprintName || row->blueprintName->text != name) continue;
      if (engine::Image* mark = row->labelIcon.Get()) mark->gameObject().SetActive(false);
      RowAlpha(*row, 1.0f);
    }
  }
  // Raised after the blueprint is recorded, so a listener that calls CountBlueprintsNotLearning
  // gets the lowered number.
  if (platform::Installed()) platform::Current().Events().TriggerEvent("ChangeCountBlueprintsNotLearning");
}

// Decides whether the results have a place to go. GiveCraftReward follows the same rule of wearing
// the first result, so the two must be changed together: what is allowed here has to be
// deliverable there.
bool CraftingWindowStandard::CanAddItemsRewardItems(CraftInfo& craftInfo) {
  if (!craftInfo.blueprint) return false;
  const bool fromInventory = InventoryManager::IsInventoryCollection(removeItemsFromCollection());
  // The base answers the inventory's room: after taking the inputs from it, or as it is.
  if (CraftingWindowStandardUI::CanAddItemsRewardItems(craftInfo)) return true;
  // With the inputs coming from the inventory the base's refusal is final, and the wearing
  // exception below does not apply.
  if (fromInventory) return false;
  // A full inventory: one craft whose first result is worn at once, its other results fitting.
  Items results = Velkin::Pallimor::InventoryItemUtility::RowsToItems(craftInfo.blueprint->resultItems, true);
  // Limited to a single craft, since a second copy would find the first one already worn.
  if (craftInfo.craftAmount != 1 || results.empty() || !WearableNow(results.front())) return false;
  // The worn result needs no room. For a wearable item and one other result, only the other has to
  // fit; a wearable item alone is accepted even with a full inventory.
  results.erase(results.begin());
  return results.empty() || InventoryManager::CanAddItems(results, true);
}

// Gives the results of one craft, puts the first one on if nothing of its type is worn, and then
// resets the progress bar, shows first-craft hints and reports to analytics.
void CraftingWindowStandard::GiveCraftReward(CraftInfo& craftInfo) {
  if (!craftInfo.blueprint) return;
  const CraftingBlueprint& blueprint = *craftInfo.blueprint;
  Items items = Velkin::Pallimor::InventoryItemUtility::RowsToItems(blueprint.resultItems, true);
  if (items.empty()) return;
  // A copy of the first result is kept because it is needed after the items are handed to the
  // inventory: for the quest, for wearing and for analytics.
  const auto first = items.front();
  bool given = InventoryManager::AddItems(items, nullptr, true);
  if (!given && WearableNow(first)) {
    // No room for all: the first result is worn below and only the others go into the inventory.
    Items rest(items.begin() + 1, items.end());
    // With a single result nothing is left to store, and the craft counts as given because the
    // item is about to be worn.
    given = rest.empty() || InventoryManager::AddItems(rest, nullptr, true);
  }
  // A result worn at once is a crafted item too.
  if (given) {
    // The quest is told the first result's ID, once per call, whatever the stack size or the
    // number of other results.
    if (Quest* quests = Quest::Instance()) quests->RaiderQuestCraftFinish(static_cast<int32_t>(first->ID()));
  }
  // Asked again for both paths: a result that did fit into the inventory is put on as well,
  // provided its equipment type is still free.
  if (WearableNow(first)) first->Use();
  blueprintCraftingProgress.Repaint(0, 1);
  // Each hint compares the blueprint's ID with its own, so both calls can be made after any craft.
  FirstCraftHint(blueprint, kStonePickaxeID, "Inventory_HintCraft_20",
                 "EventShowMessage/AcquireStone_Tutorial");
  FirstCraftHint(blueprint, kStoneAxeID, "Inventory_HintCraft_3", "EventShowMessage/CutDownTree_Tutorial");
  if (DevToDevVorlane* analytics = DevToDevVorlane::Instance())
    analytics->CraftButtonTap(first->categoryName(), first->name(), "Ok");
}

// Places the shared notice above the craft button; NoticeWindowResetPosition puts it back at its
// usual local place.
void CraftingWindowStandard::NoticeWindowSetPosition() {
  InventoryManager* manager = InventoryManager::instance();
  engine::GameObject* notice = manager != nullptr ? manager->notice.Get() : nullptr;
  engine::Button* craft = blueprintCraftButton.Get();
  if (notice == nullptr || craft == nullptr) return;
  // The offset depends on the screen ratio: over a button at height 200 the notice stands at 355
  // when both ratio tests hold, and otherwise at 330.
  const float d = Interface::GetRatio() == 2 && Interface::GetRatio2() <= 2.1f ? 155.0f : 130.0f;
  notice->transform().Position(craft->gameObject().transform().Position() + glm::vec3(0, d, 0));
}

void CraftingWindowStandard::NoticeWindowResetPosition() {
  InventoryManager* manager = InventoryManager::instance();
  // This is a position relative to the notice's parent, unlike the one set above, which is taken
  // from the button's Position().
  if (engine::GameObject* notice = manager != nullptr ? manager->notice.Get() : nullptr)
    notice->transform().LocalPosition(glm::vec3(0, 100, 0));
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::CraftingWindowStandard, "Tessaro.Inventory.CraftingWindowStandard");
