/*
 * Paints the controls recorded in GuiContext. It collects the visible ones, orders them by depth,
 * flips their rectangles into the painter's upward y, and draws each by kind inside its own clip.
 * Nothing is drawn when the module is absent or has no controls.
 */
#include "frontend/GuiDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/gui/GuiContext.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

constexpr glm::vec4 kBox{0.1f, 0.1f, 0.12f, 0.75f};
constexpr glm::vec4 kButton{0.35f, 0.37f, 0.42f, 0.95f};
constexpr glm::vec4 kButtonPressed{0.22f, 0.24f, 0.28f, 0.95f};
constexpr glm::vec4 kField{0.92f, 0.92f, 0.92f, 1};
constexpr glm::vec4 kLight{0.95f, 0.95f, 0.95f, 1};
constexpr glm::vec4 kDark{0.08f, 0.08f, 0.08f, 1};
constexpr glm::vec4 kCheck{0.3f, 0.8f, 0.4f, 1};
constexpr int kFontSize = 14;

}  // namespace

void GuiDrawer::Draw(Painter& painter, engine::Engine& engine) {
  auto* gui = engine.FindModule<engine::GuiContext>();
  if (gui == nullptr || gui->Controls().empty()) return;
  // Pointers are sorted instead of the controls, which leaves the recorded list in its own order.
  std::vector<const engine::GuiControl*> controls;
  for (const engine::GuiControl& control : gui->Controls())
    if (control.Visible()) controls.push_back(&control);
  // Greater depth is drawn first and so ends up behind. The sort must be stable: controls of equal
  // depth keep their recorded order, the later one on top.
  std::stable_sort(
      controls.begin(), controls.end(),
      [](const engine::GuiControl* a, const engine::GuiControl* b) { return a->depth > b->depth; });
  const float height = painter.ScreenSize().y;
  // Recorded from the top-left corner, y downwards.
  auto flip = [height](const engine::Rect& r) {
    // The rectangle's bottom edge becomes its new y: on a 600-high screen, y 10 with height 30
    // gives 600 - 10 - 30 = 560.
    return engine::Rect{r.x, height - r.y - r.height, r.width, r.height};
  };
  for (const engine::GuiControl* control : controls) {
    const engine::Rect rect = flip(control->rect);
    // Multiplied into each colour below; a disabled control keeps its hue at half the alpha.
    const glm::vec4 dim = control->enabled ? glm::vec4(1) : glm::vec4(1, 1, 1, 0.5f);
    // Paired with the PopClip after the switch. Each case must leave by break, since a return
    // would skip the pop and leave this clip in force for later drawing.
    painter.PushClip(flip(control->clipped));
    switch (control->kind) {
      case engine::GuiControlKind::Box:
        painter.FillRect(rect, kBox * dim);
        painter.Text(control->text, rect, kFontSize, engine::TextAnchor::UpperCenter, kLight * dim, true);
        break;
      case engine::GuiControlKind::Label:
        painter.Text(control->text, rect, kFontSize, engine::TextAnchor::UpperLeft, kLight * dim, true);
        break;
      case engine::GuiControlKind::Button:
        // For a button, value means it is held down; for a toggle below, that it is on.
        painter.FillRect(rect, (control->value ? kButtonPressed : kButton) * dim);
        painter.OutlineRect(rect, kDark * dim);
        painter.Text(control->text, rect, kFontSize, engine::TextAnchor::MiddleCenter, kLight * dim, true);
        break;
      case engine::GuiControlKind::TextField:
        painter.FillRect(rect, kField * dim);
        painter.OutlineRect(rect, kDark * dim);
        // Insets the text by 3 pixels on the left and right, clear of the outline.
        painter.Text(control->text, {rect.x + 3, rect.y, rect.width - 6, rect.height}, kFontSize,
                     engine::TextAnchor::MiddleLeft, kDark * dim, false);
        break;
      case engine::GuiControlKind::Toggle: {
        // The box is at most 16 pixels and centred vertically: in a row 24 high it starts 4 pixels
        // up, and its check mark is 10 by 10.
        const float side = std::min(rect.height, 16.0f);
        const engine::Rect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
        painter.FillRect(box, kField * dim);
        if (control->value) painter.FillRect({box.x + 3, box.y + 3, side - 6, side - 6}, kCheck * dim);
        painter.Text(control->text, {rect.x + side + 4, rect.y, rect.width - side - 4, rect.height},
                     kFontSize, engine::TextAnchor::MiddleLeft, kLight * dim, false);
        break;
      }
      case engine::GuiControlKind::Texture:
        // Drawn as a plain grey rectangle in place of the picture.
        painter.FillRect(rect, glm::vec4(0.5f, 0.5f, 0.5f, 0.8f) * dim);
        break;
      case engine::GuiControlKind::Group:
        painter.Text(control->text, rect, kFontSize, engine::TextAnchor::UpperLeft, kLight * dim, true);
        break;
      // Draws nothing of its own, but still passes through the clip push and pop.
      case engine::GuiControlKind::ScrollView: break;
    }
    painter.PopClip();
  }
}

}  // namespace frontend
