/*
 * Adjusts window layouts to the screen's shape by finding elements by name and changing their
 * rectangles, grids and paddings. Class() picks one of three shapes: most functions act on the
 * wide one alone, Character and StatCategory also handle 4:3, and 16:9 keeps the layout as loaded.
 * The work goes through ForEachNamed and the small helpers above the public functions. Many
 * changes are added to the present values, so such a function is meant to run once for a freshly
 * made window.
 */
#include "crafting/layout/Interface.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "hud/screen/ScreenShape.h"
#include "inventory/windows/UIWindow.h"

namespace Tessaro::Inventory {

namespace {

using engine::GameObject;
using engine::RectTransform;

Ratio Class() { return static_cast<Ratio>(Interface::GetRatio()); }

// a, or b on the widest screens.
float Wider(float a, float b) { return Interface::GetRatio2() > 2.1f ? b : a; }

// The rendering height in nineteenths, remainder dropped.
float Nineteenth() {
  const engine::Display* display = engine::Display::Current();
  if (display == nullptr) return 0.0f;
  // Integer division drops the remainder: a height of 768 gives 40, not 40.4. Without a display
  // the result is 0 and the 4:3 shifts move nothing.
  const int32_t whole = display->RenderingHeight() / 19;
  return static_cast<float>(whole);
}

// Every rectangle under `root`, `root` included, inactive ones included, depth first.
std::vector<RectTransform*> Elements(GameObject& root) {
  return root.GetComponentsInChildren<RectTransform>(true);
}

// Changes every element with a listed name, not just the first, and the window itself if its name
// matches. Names must be equal in full, so "Description" does not touch "DescriptionBg". A null
// root is accepted and does nothing.
void ForEachNamed(GameObject* root, std::initializer_list<std::string_view> names,
                  const std::function<void(RectTransform&)>& change) {
  if (root == nullptr) return;
  for (RectTransform* element : Elements(*root)) {
    const std::string& name = element->gameObject().Name();
    if (std::find(names.begin(), names.end(), name) != names.end()) change(*element);
  }
}

// The first element named `name` below `root` (not `root` itself), depth first.
RectTransform* FirstBelow(GameObject& root, std::string_view name) {
  for (RectTransform* element : Elements(root)) {
    if (&element->gameObject() != &root && element->gameObject().Name() == name) return element;
  }
  return nullptr;
}

void Shift(RectTransform& r, float dx, float dy, float dw = 0, float dh = 0) {
  // Adds to the current position and size. Two calls with dx -37 move the element by -74.
  r.anchoredPosition += glm::vec2(dx, dy);
  r.sizeDelta += glm::vec2(dw, dh);
}

void ShiftCorners(RectTransform& r, float dy) {
  // Moving both corners by the same dy shifts the rectangle and keeps its height: corners at y 10
  // and 60 with dy 53 go to 63 and 113.
  const glm::vec2 low = r.OffsetMin(), high = r.OffsetMax();
  r.OffsetMin({low.x, low.y + dy});
  r.OffsetMax({high.x, high.y + dy});
}

void SetGrid(GameObject& object, float cell, float spacing) {
  // Assigns the values rather than adding to them, so repeating the call changes nothing further.
  // An object without a grid is left alone.
  if (auto* grid = object.GetComponent<engine::GridLayoutGroup>()) {
    grid->cellSize = {cell, cell};
    grid->spacing = {spacing, spacing};
  }
}

void MoveClose(GameObject* window) {
  ForEachNamed(window, {"Close"}, [](RectTransform& r) { Shift(r, -37, 0); });
}

// The scroll area of a grid window and the first grid inside it.
void ScrollArea(GameObject* window, float dx) {
  ForEachNamed(window, {"ScrollingAreaBg", "ScrollingArea"}, [dx](RectTransform& r) {
    Shift(r, dx, 15, -32, -50);
    // If one scroll area lies inside the other, the same grid is reached twice, which is harmless
    // because its values are assigned.
    if (RectTransform* grid = FirstBelow(r.gameObject(), "Grid")) SetGrid(grid->gameObject(), 49, 5);
  });
}

// The skill bar's container: the first "Container" of the first "Skillbar" beside the window.
RectTransform* SkillbarContainer(GameObject& window) {
  // The search starts at the window's parent because the bar is not expected under the window
  // itself. The result is null if the parent, the bar or its container is missing.
  GameObject* parent = window.Parent();
  if (parent == nullptr) return nullptr;
  RectTransform* bar = FirstBelow(*parent, "Skillbar");
  return bar != nullptr ? FirstBelow(bar->gameObject(), "Container") : nullptr;
}

}  // namespace

engine::GameObject* Interface::WindowOf(engine::Component& part) {
  // A part outside any UIWindow stands for itself, so the result is not null.
  auto* window = part.gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>();
  return window != nullptr ? &window->gameObject() : &part.gameObject();
}

int32_t Interface::GetRatio() {
  // The 4:3 test comes first and wins over the wide one; whatever matches neither counts as 16:9.
  if (ScreenShape::FourByThree()) return static_cast<int32_t>(Ratio::_4x3);
  if (ScreenShape::Wide()) return static_cast<int32_t>(Ratio::_2n);
  return static_cast<int32_t>(Ratio::_16x9);
}

float Interface::GetRatio2() {
  const glm::vec2 r = ScreenShape::Reduction();
  // Height over width for a portrait-ordered pair: (9, 20) gives 2.22, over the 2.1 limit in
  // Wider, while (9, 18) gives 2.0 and stays below it. A zero x gives 0, which selects the smaller
  // offsets.
  return r.x > 0 ? r.y / r.x : 0.0f;
}

void Interface::Inventory(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  ForEachNamed(window, {"Title", "Currencies"}, [](RectTransform& r) { Shift(r, offset_x / 2, 0, -32, 0); });
  // Both tabs lose 25 in height, and the bag tab alone also moves vertically by the same 25.
  ForEachNamed(window, {"TabPockets"}, [](RectTransform& r) { Shift(r, offset_x, 0, 0, -25); });
  ForEachNamed(window, {"TabBag"}, [](RectTransform& r) { Shift(r, offset_x, 25, 0, -25); });
  ForEachNamed(window, {"ChooseButton", "BuildButton", "SeparateButton", "DropButton"},
               [](RectTransform& r) { Shift(r, offset_x, 0); });
  ScrollArea(window, offset_x / 2);
}

void Interface::Character(GameObject* window) {
  // ForEachNamed would accept null, but SkillbarContainer takes a reference, so the window is
  // tested before it is dereferenced below.
  if (window == nullptr) return;
  const Ratio ratio = Class();
  if (ratio == Ratio::_2n) {
    MoveClose(window);
    ForEachNamed(window, {"Container", "StatsBg"}, [](RectTransform& r) { Shift(r, 0, Wider(25, 30)); });
    ForEachNamed(window, {"CharacterImage"}, [](RectTransform& r) { Shift(r, 0, Wider(50, 55), -30, -60); });
    ForEachNamed(window, {"StatsBg2"}, [](RectTransform& r) { Shift(r, 0, Wider(65, 80)); });
    // Each equipment slot has its own lift, from 12 at the top to 30 for the boots, while all of
    // them shrink by the same 6 units.
    const std::initializer_list<std::pair<std::string_view, float>> places = {
        {"UI_Item_Weapon", 12}, {"UI_Item_Head", 12},  {"UI_Item_Body", 18},
        {"UI_Item_Legs", 24},   {"UI_Item_Boots", 30}, {"UI_Item_Bag", 20}};
    for (const auto& [name, dy] : places) {
      const float lift = dy;
      ForEachNamed(window, {name}, [lift](RectTransform& r) { Shift(r, 0, lift, -6, -6); });
    }
    if (RectTransform* bar = SkillbarContainer(*window)) {
      // The size shrinks before the corners are moved; ShiftCorners keeps the size it finds, so
      // the reduction stays.
      bar->sizeDelta += glm::vec2(-6, -6);
      ShiftCorners(*bar, Wider(53, 58));
    }
  } else if (ratio == Ratio::_4x3) {
    // On 4:3 everything moves down by one nineteenth of the rendering height, the skill bar
    // included, so the parts keep their distances to each other.
    const float down = Nineteenth();
    ForEachNamed(window, {"CharacterImage", "Container", "StatsBg", "StatsBg2"},
                 [down](RectTransform& r) { Shift(r, 0, -down); });
    if (RectTransform* bar = SkillbarContainer(*window)) ShiftCorners(*bar, -down);
  }
}

void Interface::StatCategory(GameObject* container, std::string_view categoryName) {
  auto* rect = container != nullptr ? container->GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) return;
  const Ratio ratio = Class();
  if (ratio == Ratio::_2n) {
    // These distances equal those Character gives "StatsBg" (25 or 30) and "StatsBg2" (65 or 80).
    // Change them together, or the stat lines drift off their backgrounds.
    if (categoryName == "Life") Shift(*rect, 0, Wider(25, 30));
    if (categoryName == "Equipment") Shift(*rect, 0, Wider(65, 80));
  } else if (ratio == Ratio::_4x3 && (categoryName == "Life" || categoryName == "Equipment")) {
    Shift(*rect, 0, -Nineteenth());
  }
}

void Interface::StatRow(GameObject* row, std::string_view statName) {
  auto* group = row != nullptr ? row->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  if (group == nullptr || Class() != Ratio::_2n) return;
  // Paddings are assigned, so a row may be treated again without drifting. Statistics not named
  // here keep the padding of their template.
  if (statName == "HP") group->padding.right = -200;
  if (statName == "LVL") group->padding.right = 42;
  if (statName == "Experience") {
    group->padding.left = -45;
    group->padding.right = -20;
  }
  if (statName == "Radiation") {
    group->padding.left = -135;
    group->padding.right = 69;
  }
}

void Interface::Box(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ScrollArea(window, -10);
  // The bar takes the same vertical shift of 15 and height change of -50 as the areas in
  // ScrollArea, which keeps it level with them.
  ForEachNamed(window, {"Scrollbar"}, [](RectTransform& r) { Shift(r, -40, 15, 0, -50); });
}

void Interface::CraftingResult(GameObject* slot) {
  auto* rect = slot != nullptr ? slot->GetComponent<RectTransform>() : nullptr;
  // Sets a fixed size instead of adding to it, so the call can be repeated for the same slot.
  if (rect != nullptr && Class() == Ratio::_2n) rect->sizeDelta = {90, 90};
}

void Interface::Trader(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ForEachNamed(window, {"IconTrader"}, [](RectTransform& r) { Shift(r, 0, -20); });
  ForEachNamed(window, {"Description"}, [](RectTransform& r) { Shift(r, 0, -15, 0, -15); });
  ForEachNamed(window, {"ItemsContainer", "ArrowRight", "ArrowLeft", "RewardItemsContainer"},
               [](RectTransform& r) { Shift(r, -10, 18); });
  // Only the grid of "ItemsContainer" changes; "RewardItemsContainer" was moved with it above but
  // keeps its own cells.
  ForEachNamed(window, {"ItemsContainer"}, [](RectTransform& r) { SetGrid(r.gameObject(), 58, 3); });
}

void Interface::CardAccess(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ForEachNamed(window, {"Name"}, [](RectTransform& r) { Shift(r, 0, -10); });
  // The picture shrinks by 25 both ways as it moves, so its proportions change slightly unless it
  // is square.
  ForEachNamed(window, {"Image"}, [](RectTransform& r) { Shift(r, -10, 15, -25, -25); });
  ForEachNamed(window, {"Container"}, [](RectTransform& r) { Shift(r, 0, 15); });
  ForEachNamed(window, {"Description"}, [](RectTransform& r) { Shift(r, 0, 25); });
}

void Interface::Mechanism(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ForEachNamed(window, {"ItemsContainer"}, [](RectTransform& r) { Shift(r, 0, -5); });
}

void Interface::Transport(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ForEachNamed(window, {"Content", "RewardItemsContainer", "RewardsContainer"},
               [](RectTransform& r) { Shift(r, 0, -10); });
  ForEachNamed(window, {"FillUpButton", "PourOutButton"}, [](RectTransform& r) { Shift(r, 0, -10); });
  // Moves against the rest of the content, up 5 where the others go down 10, and gets cells of 62
  // with gaps of 6.
  ForEachNamed(window, {"ItemsContainer"}, [](RectTransform& r) {
    Shift(r, 0, 5);
    SetGrid(r.gameObject(), 62, 6);
  });
}

void Interface::Radio(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  // Full-name matching keeps this narrowing off "TuningBackground", which the next call enlarges
  // instead.
  ForEachNamed(window, {"Background"}, [](RectTransform& r) { Shift(r, -20, 0, -80, 0); });
  ForEachNamed(window, {"TuningBackground"}, [](RectTransform& r) { Shift(r, -20, 20, 40, 40); });
}

void Interface::Raider(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  // Background and text are shifted separately. If the text is a child of the background, its own
  // shift comes on top of the one it inherits.
  ForEachNamed(window, {"DescriptionBg"}, [](RectTransform& r) { Shift(r, 0, -7, 0, -50); });
  ForEachNamed(window, {"Description"}, [](RectTransform& r) { Shift(r, 0, -15, 0, -20); });
  ForEachNamed(window, {"IconRaider"}, [](RectTransform& r) { Shift(r, 0, -20); });
}

void Interface::ReputationShop(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  ForEachNamed(window, {"DescriptionBg"}, [](RectTransform& r) { Shift(r, 0, -2, 0, -55); });
  ForEachNamed(window, {"Description"}, [](RectTransform& r) { Shift(r, 0, -10, 0, -12); });
  // This window uses the same icon name and offset as Raider, while the description amounts
  // differ.
  ForEachNamed(window, {"IconRaider"}, [](RectTransform& r) { Shift(r, 0, -20); });
  ForEachNamed(window, {"ShopContainer"}, [](RectTransform& r) { Shift(r, 0, 8); });
}

void Interface::CraftingLayout(GameObject* window) {
  if (Class() == Ratio::_2n) MoveClose(window);
}

void Interface::CraftingStandart(GameObject* window) {
  if (Class() != Ratio::_2n) return;
  MoveClose(window);
  // The scroll area is only moved here; unlike Inventory and Box, this window keeps its size and
  // its grid cells.
  ForEachNamed(window, {"Title", "Currencies", "ScrollingArea"},
               [](RectTransform& r) { Shift(r, offset_x, 0); });
  ForEachNamed(window, {"RequiredItemsContainer"}, [](RectTransform& r) { SetGrid(r.gameObject(), 58, 3); });
  ForEachNamed(window, {"RewardItemsContainer"}, [](RectTransform& r) { Shift(r, 0, -12); });
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::Interface, "Tessaro.Inventory.Interface");
