#pragma once
// One canvas tree in child order: images draw their sprite's picture (filled ones in part); an
// image without a sprite is its colour, one whose picture is not there yet a dark stand-in with
// an edge in its colour; texts in their rectangle with their size, alignment and colour; the graphic a
// widget tints shows its state (pressed, under the pointer, not interactable); a focused input
// field shows a caret; scroll views cut their content at the viewport; canvas groups fade their
// subtree. Where the rectangles land is the placement's: as they are for a screen canvas, through
// the camera for one standing in the world.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class Engine;
class GameObject;
class Graphic;
class Image;
class Selectable;
class Text;
struct PointerEventData;
}  // namespace engine

namespace frontend {

class Painter;

class UiTreeDrawer {
 public:
  // A rectangle of the canvas to the screen; false when it cannot be seen.
  using Placement = std::function<bool(const engine::Rect& canvas, engine::Rect& screen)>;

  UiTreeDrawer(Painter& painter, engine::Engine& engine, Placement placement = {});

  void Walk(const engine::GameObject& object);
  size_t Drawn() const { return drawn_; }

 private:
  bool Place(const engine::Rect& canvas, engine::Rect& screen) const;
  glm::vec4 StateTint(const engine::Graphic& graphic) const;
  void DrawGraphic(const engine::Graphic& graphic, const engine::Rect& canvasRect, float groupAlpha);
  void DrawImage(const engine::Image& image, engine::Rect rect, const glm::vec4& color);
  void DrawFilled(const engine::Image& image, const engine::Rect& rect, const glm::vec4& color);
  void DrawCaret(const engine::Text& text, int fontSize, const engine::Rect& rect, const glm::vec4& color);

  Painter& painter_;
  Placement placement_;
  std::filesystem::path root_;
  const engine::PointerEventData* pointer_ = nullptr;
  std::set<const engine::GameObject*> viewports_;
  std::vector<std::pair<const engine::Graphic*, const engine::Selectable*>> tinted_;
  const engine::Text* focused_text_ = nullptr;
  bool blink_on_ = true;
  size_t drawn_ = 0;
};

}  // namespace frontend
