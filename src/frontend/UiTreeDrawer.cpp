/*
 * Draws a tree of interface objects through Painter, parents first so that children lie on top.
 * The constructor gathers what the walk needs (clipping viewports, tinted graphics, the focused
 * text, the caret's blink) as plain pointers, so a drawer is meant for one frame's state. Walk
 * then sends graphics through DrawGraphic, which places and colours them before the image or text
 * code takes over. A placement function, when given, maps canvas rectangles to the screen.
 */
#include "frontend/UiTreeDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

constexpr glm::vec4 kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr glm::vec4 kHighlightTint{0.96f, 0.96f, 0.96f, 1};
constexpr glm::vec4 kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// A picture the content does not ship yet stands in as a dark panel with a lighter edge in the
// image's colour, so white texts and nested white panels on it still show.
constexpr glm::vec4 kStandIn{0.3f, 0.32f, 0.36f, 1};
constexpr glm::vec4 kStandInEdge{0.7f, 0.72f, 0.76f, 1};
// Texts smaller than this on the screen are not worth drawing.
constexpr int kSmallestFont = 4;
// The largest name a stand-in shows.
constexpr int kStandInFont = 18;

// Climbs the parents from `object`, which counts as well; a null object gives false.
bool IsAtOrBelow(const engine::GameObject* object, const engine::GameObject* top) {
  for (; object != nullptr; object = object->Parent())
    if (object == top) return true;
  return false;
}

}  // namespace

UiTreeDrawer::UiTreeDrawer(Painter& painter, engine::Engine& engine, Placement placement)
    : painter_(painter), placement_(std::move(placement)) {
  root_ = engine.Module<engine::Resources>().ContentRoot();
  if (auto* events = engine.FindModule<engine::EventSystem>()) pointer_ = events->Pointer(-1);
  for (engine::ScrollRect* scroll : engine.FindObjectsOfType<engine::ScrollRect>()) {
    if (!scroll->Enabled()) continue;
    engine::RectTransform* view = scroll->viewport.Get();
    // A scroll view without a viewport clips at its own rectangle.
    if (view == nullptr) view = scroll->gameObject().GetComponent<engine::RectTransform>();
    if (view != nullptr) viewports_.insert(&view->gameObject());
  }
  for (engine::Selectable* selectable : engine.FindObjectsOfType<engine::Selectable>()) {
    if (!selectable->Enabled()) continue;
    engine::Graphic* target = selectable->targetGraphic.Get();
    // A control that names no graphic tints the Image on its own object, if there is one.
    if (target == nullptr) target = selectable->gameObject().GetComponent<engine::Image>();
    if (target != nullptr) tinted_.push_back({target, selectable});
    if (auto* field = dynamic_cast<engine::InputField*>(selectable); field && field->IsFocused())
      if (engine::Text* text = field->textComponent.Get()) focused_text_ = text;
  }
  // Half seconds with an even number show the caret: 3.2 s gives 6 and shows it, 3.7 s gives 7 and
  // hides it. Unscaled time keeps it blinking when game time is slowed.
  blink_on_ = static_cast<long>(engine.Time().PreciseUnscaledNow() * 2) % 2 == 0;
}

// False means the rectangle has no place on the screen, and DrawGraphic then skips the graphic.
bool UiTreeDrawer::Place(const engine::Rect& canvas, engine::Rect& screen) const {
  if (!placement_) {
    screen = canvas;
    return true;
  }
  return placement_(canvas, screen);
}

void UiTreeDrawer::Walk(const engine::GameObject& object) {
  // An inactive object ends the walk for its whole branch.
  if (!object.ActiveInHierarchy()) return;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  bool clips = false;
  if (viewports_.count(&object) != 0) {
    // Pushed before the viewport's own graphics, so they are cut like its children. Without a
    // rectangle the clip stays empty, and Painter then shows nothing of the branch.
    engine::Rect clip{};
    if (rect != nullptr) Place(rect->ScreenRect(), clip);
    painter_.PushClip(clip);
    clips = true;
  }
  if (rect != nullptr) {
    const float groupAlpha = engine::CanvasGroup::Alpha(object);
    for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>())
      if (graphic->Enabled() && groupAlpha > 0) DrawGraphic(*graphic, rect->ScreenRect(), groupAlpha);
  }
  for (size_t i = 0; i < object.Children().size(); ++i) Walk(*object.Children()[i]);
  if (clips) painter_.PopClip();
}

// Disabled wins over pressed, and pressed over highlighted. A control in none of these states does
// not end the search, as another one may tint the same graphic.
glm::vec4 UiTreeDrawer::StateTint(const engine::Graphic& graphic) const {
  for (const auto& [target, selectable] : tinted_) {
    if (target != &graphic) continue;
    if (!selectable->IsInteractable()) return kDisabledTint;
    const engine::GameObject* own = &selectable->gameObject();
    if (pointer_ != nullptr && pointer_->pressed && pointer_->pointerPress.Get() == own) return kPressedTint;
    // The pointer may be over a child, such as a button's label, and still highlight the control.
    if (pointer_ != nullptr && IsAtOrBelow(pointer_->pointerEnter.Get(), own)) return kHighlightTint;
  }
  return glm::vec4(1);
}

void UiTreeDrawer::DrawGraphic(const engine::Graphic& graphic, const engine::Rect& canvasRect,
                               float groupAlpha) {
  engine::Rect rect{};
  if (!Place(canvasRect, rect)) return;
  // Colours multiply: an alpha of 0.8 on a disabled control (0.5) in a group at 0.5 ends at 0.2.
  glm::vec4 color = graphic.color * StateTint(graphic);
  color.a *= groupAlpha;
  if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    DrawImage(*image, rect, color);
  } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
    // A canvas in the world scales its texts with its rectangles.
    int fontSize = text->fontSize;
    if (placement_ && canvasRect.height > 0) {
      // The font follows the height: size 20 in a canvas rectangle 100 high, shown 40 high,
      // becomes 8. Size 8 would become 3 and be left out, uncounted.
      fontSize =
          static_cast<int>(std::lround(static_cast<float>(fontSize) * rect.height / canvasRect.height));
      if (fontSize < kSmallestFont) return;
    }
    painter_.Text(text->text, rect, fontSize, text->alignment, color, text->wrap);
    if (text == focused_text_ && blink_on_) DrawCaret(*text, fontSize, rect, color);
  }
  // Counts what was placed, even an image filled to 0 that put nothing on the screen.
  ++drawn_;
}

void UiTreeDrawer::DrawImage(const engine::Image& image, engine::Rect rect, const glm::vec4& color) {
  const engine::Sprite* sprite = image.sprite.get();
  if (image.preserveAspect && sprite != nullptr && sprite->width > 0 && sprite->height > 0 &&
      rect.height > 0) {
    const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    const glm::vec2 centre = rect.Center();
    // Shrinks the side that is too long and keeps the centre: a square sprite in 200 by 100
    // becomes 100 by 100, moved 50 to the right.
    if (rect.width / rect.height > aspect) {
      rect.width = rect.height * aspect;
    } else {
      rect.height = rect.width / aspect;
    }
    rect.x = centre.x - rect.width * 0.5f;
    rect.y = centre.y - rect.height * 0.5f;
  }
  // A full image needs no cutting and takes the plain path below.
  if (image.type == engine::ImageType::Filled && image.FillAmount() < 1) {
    DrawFilled(image, rect, color);
    return;
  }
  if (sprite == nullptr) {
    painter_.FillRect(rect, color);
  } else if (!painter_.Picture(root_, *sprite, rect, color)) {
    painter_.FillRect(rect, color * kStandIn);
    painter_.OutlineRect(rect, color * kStandInEdge);
    // Never a blank box: the sprite's name says what belongs there.
    const int fontSize = std::clamp(static_cast<int>(rect.height * 0.25f), kSmallestFont, kStandInFont);
    if (rect.height >= static_cast<float>(kSmallestFont))
      painter_.Text(sprite->name, rect, fontSize, engine::TextAnchor::MiddleCenter, kStandInEdge, true);
  }
}

// Bars fill from their origin edge; radial fills sweep a pie from the top.
void UiTreeDrawer::DrawFilled(const engine::Image& image, const engine::Rect& rect, const glm::vec4& color) {
  const float amount = image.FillAmount();
  if (amount <= 0) return;
  if (image.fillMethod == engine::FillMethod::Horizontal ||
      image.fillMethod == engine::FillMethod::Vertical) {
    const bool horizontal = image.fillMethod == engine::FillMethod::Horizontal;
    const bool fromEnd = image.fillOrigin == 1;
    // The rectangle and the share of the picture shrink together, so the bar uncovers its picture
    // instead of squeezing it. At 0.25 from the end, a bar 200 wide draws 50 at x + 150, with the
    // picture from 0.75 on.
    engine::Rect part = rect, share{0, 0, 1, 1};
    if (horizontal) {
      part.width = rect.width * amount;
      share.width = amount;
      if (fromEnd) {
        part.x = rect.x + rect.width - part.width;
        share.x = 1 - amount;
      }
    } else {
      part.height = rect.height * amount;
      share.height = amount;
      if (fromEnd) {
        part.y = rect.y + rect.height - part.height;
        share.y = 1 - amount;
      }
    }
    const engine::Sprite* sprite = image.sprite.get();
    if (sprite == nullptr || !painter_.Picture(root_, *sprite, part, color, share))
      painter_.FillRect(part, color);
    return;
  }
  // Methods other than the two named here sweep a full turn.
  const float full = image.fillMethod == engine::FillMethod::Radial90    ? 1.5707963f
                     : image.fillMethod == engine::FillMethod::Radial180 ? 3.1415927f
                                                                         : 6.2831853f;
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.Size() * 0.5f;
  std::vector<glm::vec2> pie{centre};
  const int steps = 24;
  // Runs to `steps` inclusive: 25 points on the rim bound 24 slices.
  for (int i = 0; i <= steps; ++i) {
    const float angle = full * amount * static_cast<float>(i) / steps;
    // Starts straight up; y grows upwards here, so clockwise means a falling angle. Scaling by
    // both half sizes makes the rim an ellipse that touches the rectangle's edges.
    const float a = 1.5707963f + (image.fillClockwise ? -angle : angle);
    pie.push_back(centre + glm::vec2(std::cos(a) * half.x, std::sin(a) * half.y));
  }
  // A pie past a half turn is not convex: draw it as slices.
  for (size_t i = 1; i + 1 < pie.size(); ++i) painter_.FillPolygon({centre, pie[i], pie[i + 1]}, color);
}

void UiTreeDrawer::DrawCaret(const engine::Text& text, int fontSize, const engine::Rect& rect,
                             const glm::vec4& color) {
  const float width = static_cast<float>(painter_.TextWidth(text.text, fontSize));
  // The same column Painter::Text works out, so the caret follows the text's alignment.
  const int column = std::clamp(static_cast<int>(text.alignment), 0, 8) % 3;
  const float start = rect.x + (rect.width - width) * 0.5f * static_cast<float>(column);
  const float height = std::min(rect.height, static_cast<float>(fontSize) * 1.2f);
  // One pixel after the text, but held inside the right edge: a text 40 wide centred in 100 starts
  // at 30 and has its caret at 71.
  painter_.FillRect(
      {std::min(start + width + 1, rect.x + rect.width - 2), rect.Center().y - height * 0.5f, 2, height},
      color);
}

}  // namespace frontend
