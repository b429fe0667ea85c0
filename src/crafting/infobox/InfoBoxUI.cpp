/*
 * Follows the pointer from slot to slot and shows the hovered item's details. Each frame OnFrame
 * passes an item or null to HandleInfoBox, which repaints when the item changes and shows or hides
 * the window; OnLateFrame then positions a visible box. Repaint clears the pools and draws afresh,
 * and currentItem is what prevents needless repaints. OnCreate must have run first, because it
 * finds the rectangle and window and builds the pools.
 */
#include "crafting/infobox/InfoBoxUI.h"

#include <algorithm>

#include "crafting/slots/InventoryUIUtility.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor {

namespace {

glm::vec2 ScreenSize() {
  // Without a screen the size is zero, which makes HandleBorders treat nearly every pointer
  // position as close to the right and top edges.
  const engine::Screen* screen = engine::Screen::Current();
  return screen != nullptr ? glm::vec2(screen->Width(), screen->Height()) : glm::vec2(0, 0);
}

// The first two texts of a row: its title and its text.
void FillRow(engine::GameObject& row, const ItemInfoRow& info) {
  // The texts are taken by their order in the row template, so reordering its children swaps title
  // and text. A template with a single text shows the title alone.
  auto texts = row.GetComponentsInChildren<engine::Text>(true);
  if (!texts.empty()) {
    texts[0]->text = info.title;
    texts[0]->color = glm::vec4(info.color.r, info.color.g, info.color.b, info.color.a);
  }
  if (texts.size() > 1) texts[1]->text = info.text;
}

}  // namespace

void InfoBoxUI::Describe(engine::TypeDescription& t) {
  t.Field("container", &InfoBoxUI::container);
  t.Field("uiIcon", &InfoBoxUI::uiIcon);
  t.Field("uiName", &InfoBoxUI::uiName);
  t.Field("uiDescription", &InfoBoxUI::uiDescription);
  t.Field("collectionsToIgnore", &InfoBoxUI::collectionsToIgnore);
  t.Field("showWhenHoveringLootableObject", &InfoBoxUI::showWhenHoveringLootableObject);
  t.Field("showWhenHoveringSlot", &InfoBoxUI::showWhenHoveringSlot);
  t.Field("showWhenClickSlot", &InfoBoxUI::showWhenClickSlot);
  t.Field("showHideWindow", &InfoBoxUI::showHideWindow);
  t.Field("showOutOfRangeLootables", &InfoBoxUI::showOutOfRangeLootables);
  t.Field("positionAtMouse", &InfoBoxUI::positionAtMouse);
  t.Field("showForBestTrigger", &InfoBoxUI::showForBestTrigger);
  t.Field("showItemInfo", &InfoBoxUI::showItemInfo);
  t.Field("showUsageRequirements", &InfoBoxUI::showUsageRequirements);
  t.Field("moveWhenHitBorderHorizontal", &InfoBoxUI::moveWhenHitBorderHorizontal);
  t.Field("moveWhenHitBorderVertical", &InfoBoxUI::moveWhenHitBorderVertical);
  t.Field("borderMargins", &InfoBoxUI::borderMargins);
  t.Field("infoBoxCategory", &InfoBoxUI::infoBoxCategory);
  t.Field("separatorPrefab", &InfoBoxUI::separatorPrefab);
  t.Field("infoBoxRowPrefab", &InfoBoxUI::infoBoxRowPrefab);
}

void InfoBoxUI::OnCreate() {
  rectTransform = gameObject().GetComponent<engine::RectTransform>();
  if (rectTransform) defaultPivot = rectTransform->pivot;
  window_ = gameObject().GetComponentInParent<General::UI::UIWindow>();
  // A pool exists only when its template is set, which is why the drawing code tests the pool
  // pointers before use.
  if (infoBoxRowPrefab) rows_ = std::make_unique<General::GameObjectPool>(infoBoxRowPrefab.Get(), kRows);
  if (separatorPrefab)
    separators_ = std::make_unique<General::GameObjectPool>(separatorPrefab.Get(), kSeparators);
  if (infoBoxCategory) groups_ = std::make_unique<General::GameObjectPool>(infoBoxCategory.Get(), kGroups);
}

bool InfoBoxUI::HoveringFilledSlot() {
  const ItemCollectionSlotUI* hovered = UI::InventoryUIUtility::currentlyHoveringSlot();
  return hovered != nullptr && !hovered->isEmpty();
}

void InfoBoxUI::OnFrame() {
  if (const ItemCollectionSlotUI* hovered = UI::InventoryUIUtility::currentlyHoveringSlot();
      hovered != nullptr && !hovered->isEmpty()) {
    const engine::Input* input = engine::Input::Current();
    const bool clicked = input != nullptr && input->GetMouseButtonDown(0);
    // Over a filled slot the function returns even when neither condition holds, so a box already
    // shown stays as it is instead of being hidden.
    if (showWhenHoveringSlot || (showWhenClickSlot && clicked)) HandleInfoBox(hovered->item());
    return;
  }
  // World triggers carrying items come with the world's item triggers; the player's best
  // trigger is not one of them yet.
  HandleInfoBox(nullptr);
}

void InfoBoxUI::HandleItemTrigger(General::TriggerBase* trigger) {
  // The trigger is remembered in either case, but a filled slot under the pointer keeps its box.
  currentTrigger = trigger;
  if (!HoveringFilledSlot()) Hide();
}

void InfoBoxUI::HandleInfoBox(const ItemPtr& item) {
  if (!item) {
    Hide();
    return;
  }
  // Items are compared by pointer: a change inside the same item object is not drawn until the box
  // has been hidden or has shown another item.
  if (item != currentItem) {
    currentItem = item;
    Repaint(item, item->GetInfo());
  }
  if (showHideWindow && window_) window_->Show();
}

void InfoBoxUI::OnLateFrame() {
  if (window_ && window_->isVisible()) PositionInfoBox();
}

void InfoBoxUI::PositionInfoBox() {
  if (!positionAtMouse || !rectTransform) return;
  // With both anchors at the lower left corner, anchoredPosition can take the pointer position as
  // it is.
  rectTransform->anchorMin = rectTransform->anchorMax = glm::vec2(0, 0);
  rectTransform->anchoredPosition = UI::InventoryUIUtility::mouseOrTouchPosition();
  HandleBorders();
}

bool InfoBoxUI::OnWorldCanvas() const {
  // Climbs from the box to the nearest root canvas, passing nested ones by. Without a root canvas
  // the answer is false, and the borders are handled.
  for (engine::GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
    if (auto* canvas = o->GetComponent<engine::Canvas>(); canvas != nullptr && canvas->IsRootCanvas())
      return canvas->renderMode == engine::RenderMode::WorldSpace;
  }
  return false;
}

void InfoBoxUI::HandleBorders() {
  if (!rectTransform || OnWorldCanvas()) return;
  const glm::vec2 size = rectTransform->sizeDelta;
  const glm::vec2 pointer = UI::InventoryUIUtility::mouseOrTouchPosition();
  const glm::vec2 screen = ScreenSize();
  // Example for a 1920 x 1080 screen, a 300 x 200 box and no margins: at x 1300, 1300 + 600 + 60 =
  // 1960 exceeds 1920, so the pointer counts as near the right edge; at x 1200 the sum is 1860 and
  // it does not.
  const bool nearRight = pointer.x + 2 * size.x + kPointerGap > screen.x - borderMargins.x;
  glm::vec2 pivot;
  if (pointer.y + size.y + kPointerGap > screen.y - borderMargins.y) {
    // Too little room above, so the box is centred vertically beside the pointer. Pivot x 1 puts
    // it to the left; -0.2 puts it to the right with a gap of a fifth of its width, 60 for a width
    // of 300. Centring it horizontally here would cover the pointer.
    pivot = {nearRight ? 1.0f : -0.2f, 0.5f};
  } else {
    const bool nearLeft = pointer.x - size.x - kPointerGap < borderMargins.x;
    // With room above, pivot y -0.2 lifts the box a fifth of its height over the pointer. It is
    // centred horizontally unless an edge is near; the right edge wins when both are.
    pivot = {nearRight ? 1.0f : (nearLeft ? -0.2f : 0.5f), -0.2f};
  }
  rectTransform->pivot = pivot;
}

void InfoBoxUI::Hide() {
  // Forgetting the item makes the next HandleInfoBox draw it again, even if it is the same one.
  currentItem.reset();
  if (showHideWindow && window_) window_->Hide();
}

// Expects a non-null item, which the callers test beforehand.
void InfoBoxUI::Repaint(const ItemPtr& item, const Groups& rows) {
  ++repaints_;
  // The previous item's copies go back before new ones are taken; otherwise the rows of both items
  // would show together.
  if (rows_) rows_->DestroyAll();
  if (separators_) separators_->DestroyAll();
  if (groups_) groups_->DestroyAll();
  if (engine::Image* image = uiIcon.Get()) image->sprite = item->icon();
  if (engine::Text* name = uiName.Get()) {
    name->text = item->nameLocalize();
    if (const auto& rarity = item->rarity())
      name->color = glm::vec4(rarity->color.r, rarity->color.g, rarity->color.b, rarity->color.a);
  }
  if (engine::Text* text = uiDescription.Get()) text->text = item->description();
  if (showItemInfo) DrawItemInfo(rows);
  if (showUsageRequirements && !item->usageRequirement().empty()) DrawUsageRequirements(*item);
  // Emitted last, so listeners find the texts and rows of the new item already in place.
  OnRepainted.Emit(item, rows);
}

void InfoBoxUI::DrawItemInfo(const Groups& rows) {
  if (!groups_ || !rows_) return;
  // Without a container the groups are placed directly under the box's own object.
  engine::GameObject* parent = container ? container.Get() : &gameObject();
  bool previousHeldRows = false;
  for (const auto& group : rows) {
    // A separator comes only between two neighbouring groups that both hold rows. For groups of 2,
    // 0 and 3 rows none is drawn, since the empty one in the middle resets the flag; for 2 and 3
    // rows there is one.
    if (previousHeldRows && !group.empty() && separators_) {
      if (engine::GameObject* separator = separators_->Get(true)) separator->SetParent(parent, false);
    }
    engine::GameObject* box = groups_->Get(true);
    if (box == nullptr) continue;
    for (const ItemInfoRow& info : group) {
      if (engine::GameObject* row = rows_->Get(true)) {
        row->SetParent(box, false);
        FillRow(*row, info);
      }
    }
    // The group box joins the parent after its separator, so children appended in call order read
    // separator first, then group.
    box->SetParent(parent, false);
    previousHeldRows = !group.empty();
  }
}

void InfoBoxUI::DrawUsageRequirements(const InventoryItemBase&) {
  // The rows of usage requirements come with the requirement texts; none of the game's items
  // shows them in its box.
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::InfoBoxUI, "Velkin.Pallimor.InfoBoxUI");
