#pragma once
// Plain shapes, texts and pictures on an SDL renderer, in the engine's screen pixels (origin at
// the bottom-left corner, y upwards). Colours are the engine's 0..1 values; anything outside
// (or not a number) is taken to the nearest end.
#include <SDL.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace frontend {

class FontCache;
class TextureCache;

class Painter {
 public:
  // `screenSize`: the engine's screen in pixels; the renderer's output is scaled to it.
  Painter(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures, glm::vec2 screenSize);

  SDL_Renderer* Renderer() const { return renderer_; }
  glm::vec2 ScreenSize() const { return screen_; }

  void Clear(const glm::vec4& color);
  void FillRect(const engine::Rect& rect, const glm::vec4& color);
  void OutlineRect(const engine::Rect& rect, const glm::vec4& color);
  // A convex polygon, corners in order (either way round).
  void FillPolygon(const std::vector<glm::vec2>& corners, const glm::vec4& color);
  void Line(const glm::vec2& from, const glm::vec2& to, const glm::vec4& color);
  // A line `width` pixels across.
  void ThickLine(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color);
  void Disc(const glm::vec2& centre, float radius, const glm::vec4& color);
  void Point(const glm::vec2& at, const glm::vec4& color);
  // A text placed in its rectangle by its alignment, cut at the rectangle's edges.
  void Text(const std::string& text, const engine::Rect& rect, int fontSize, engine::TextAnchor alignment,
            const glm::vec4& color, bool wrap);
  int TextWidth(const std::string& text, int fontSize);
  // False (nothing drawn) when the sprite has no picture file. `source` is a share of the
  // picture (0..1 on both axes, from its bottom-left corner).
  bool Picture(const std::filesystem::path& contentRoot, const std::string& spritePath,
               const engine::Rect& rect, const glm::vec4& tint, const engine::Rect& source = {0, 0, 1, 1});
  // The same for a sprite, whose picture is its own bytes when it was made at run time.
  bool Picture(const std::filesystem::path& contentRoot, const engine::Sprite& sprite,
               const engine::Rect& rect, const glm::vec4& tint, const engine::Rect& source = {0, 0, 1, 1});

  // Later drawing stays inside the rectangle (and inside the clips already pushed).
  void PushClip(const engine::Rect& rect);
  void PopClip();

  static SDL_Color ToSdl(const glm::vec4& color);

 private:
  bool Draw(SDL_Texture* texture, const engine::Rect& rect, const glm::vec4& tint,
            const engine::Rect& source);
  SDL_FRect ToOutput(const engine::Rect& rect) const;
  SDL_FPoint ToOutput(const glm::vec2& point) const;
  void ApplyClip();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  TextureCache& textures_;
  glm::vec2 screen_;
  glm::vec2 scale_{1, 1};
  float output_height_ = 0;
  std::vector<engine::Rect> clips_;
};

}  // namespace frontend
