/*
 * Draws shapes, texts and textures through one SDL renderer, turning screen pixels with y upwards
 * into output pixels with y downwards. ToSdl converts the colours and ToOutput the places;
 * ThickLine and Disc only build corners for FillPolygon, and both Picture overloads end in Draw.
 * The clip stack is shared by all drawing, so a PushClip needs its PopClip, as Text does around
 * its own copy.
 */
#include "frontend/Painter.h"

#include <algorithm>
#include <cmath>

#include "frontend/FontCache.h"
#include "frontend/TextureCache.h"

namespace frontend {
namespace {

constexpr int kDiscSegments = 20;

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128.
Uint8 Channel(float value) {
  if (!(value > 0)) return 0;  // also NaN
  if (value >= 1) return 255;
  return static_cast<Uint8>(std::lround(value * 255.0f));
}

// Float to int without overflow: a rectangle from a scene file may be any size.
int ToInt(float value) {
  // Written as a negation so that NaN lands here too; casting it, or a value beyond int's range,
  // would be undefined.
  if (!(value > -1e6f)) return -1000000;
  if (value > 1e6f) return 1000000;
  return static_cast<int>(value);
}

// Font size in output pixels, at least 1: size 14 at a scale of 1.5 gives 21.
int PixelSize(int fontSize, float scale) {
  return std::max(1, ToInt(std::round(static_cast<float>(fontSize) * scale)));
}

// Horizontal and vertical place of an alignment: 0 start, 1 middle, 2 end (vertical from the top).
int Column(engine::TextAnchor a) { return std::clamp(static_cast<int>(a), 0, 8) % 3; }
// The nine anchors run row by row, so anchor 5 is row 1, column 2. Clamping keeps an odd value
// from a scene within the grid.
int Row(engine::TextAnchor a) { return std::clamp(static_cast<int>(a), 0, 8) / 3; }

}  // namespace

// Both sizes are held to at least 1, so the scale is neither a division by zero nor zero itself.
// An output 1920 wide for a screen 1280 wide gives 1.5.
Painter::Painter(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures, glm::vec2 screenSize)
    : renderer_(renderer), fonts_(fonts), textures_(textures), screen_(glm::max(screenSize, glm::vec2(1))) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  scale_ = glm::vec2(static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))) / screen_;
  output_height_ = static_cast<float>(h);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Starts the renderer without a clip, to match the empty clip stack.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Color Painter::ToSdl(const glm::vec4& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// SDL places a rectangle by its top edge, so the upper edge, y + height, is the one flipped: at
// scale 1 and output height 600, y = 10 with height 50 starts at 540.
SDL_FRect Painter::ToOutput(const engine::Rect& r) const {
  return {r.x * scale_.x, output_height_ - (r.y + r.height) * scale_.y, r.width * scale_.x,
          r.height * scale_.y};
}

SDL_FPoint Painter::ToOutput(const glm::vec2& p) const {
  return {p.x * scale_.x, output_height_ - p.y * scale_.y};
}

void Painter::Clear(const glm::vec4& color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::FillRect(const engine::Rect& rect, const glm::vec4& color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0 || rect.width <= 0 || rect.height <= 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToOutput(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::OutlineRect(const engine::Rect& rect, const glm::vec4& color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToOutput(rect);
  SDL_RenderDrawRectF(renderer_, &r);
}

void Painter::FillPolygon(const std::vector<glm::vec2>& corners, const glm::vec4& color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0 || corners.size() < 3) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const glm::vec2& p : corners) {
    // One corner that is not finite drops the whole polygon.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    vertices.push_back({ToOutput(p), c, {0, 0}});
  }
  std::vector<int> indices;
  indices.reserve((corners.size() - 2) * 3);
  // A fan of triangles around corner 0, which is why the polygon must be convex: 5 corners make 3
  // triangles and 9 indices.
  for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::Line(const glm::vec2& from, const glm::vec2& to, const glm::vec4& color) {
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FPoint a = ToOutput(from), b = ToOutput(to);
  SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
}

void Painter::ThickLine(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color) {
  const glm::vec2 along = to - from;
  const float length = glm::length(along);
  // Too short a line has no direction to divide by; the negated test turns NaN away as well.
  if (!(length > 1e-3f)) return;
  // The direction turned by a quarter and cut to half the width: from (0, 0) to (10, 0) at width 4
  // it is (0, 2), so the corners lie at y = -2 and y = 2.
  const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
  FillPolygon({from - side, to - side, to + side, from + side}, color);
}

void Painter::Disc(const glm::vec2& centre, float radius, const glm::vec4& color) {
  if (!(radius > 0)) return;
  std::vector<glm::vec2> corners;
  corners.reserve(kDiscSegments);
  for (int i = 0; i < kDiscSegments; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kDiscSegments;
    corners.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  FillPolygon(corners, color);
}

void Painter::Point(const glm::vec2& at, const glm::vec4& color) {
  FillRect({at.x - 1.5f, at.y - 1.5f, 3, 3}, color);
}

void Painter::Text(const std::string& text, const engine::Rect& rect, int fontSize,
                   engine::TextAnchor alignment, const glm::vec4& color, bool wrap) {
  const SDL_Color c = ToSdl(color);
  if (text.empty() || c.a == 0 || rect.width <= 0 || rect.height <= 0) return;
  const int pixels = PixelSize(fontSize, scale_.y);
  // 0 is what goes in for a text that does not wrap, so a very narrow wrapped one is kept at 1 or
  // more.
  const int wrapWidth = wrap ? std::max(1, ToInt(rect.width * scale_.x)) : 0;
  const TextImage image = fonts_.Render(renderer_, text, pixels, wrapWidth, Column(alignment));
  if (image.texture == nullptr) return;
  const SDL_FRect box = ToOutput(rect);
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  const int column = Column(alignment), row = Row(alignment);
  // Column and row count halves of the free space: a text 60 wide in a box of 100 starts at 0, 20
  // or 40. A text larger than its box gives a negative offset, and the clip below cuts what sticks
  // out.
  SDL_FRect target{box.x + (box.w - w) * 0.5f * static_cast<float>(column),
                   box.y + (box.h - h) * 0.5f * static_cast<float>(row), w, h};
  SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image.texture, c.a);
  PushClip(rect);
  SDL_RenderCopyF(renderer_, image.texture, nullptr, &target);
  PopClip();
}

// Measures at the pixel size Text draws with, then divides back to screen pixels, so callers can
// place things beside a drawn text.
int Painter::TextWidth(const std::string& text, int fontSize) {
  return ToInt(static_cast<float>(fonts_.LineWidth(text, PixelSize(fontSize, scale_.y))) / scale_.x);
}

bool Painter::Picture(const std::filesystem::path& contentRoot, const engine::Sprite& sprite,
                      const engine::Rect& rect, const glm::vec4& tint, const engine::Rect& source) {
  const auto encoded = engine::RuntimePicture(sprite.path);
  if (!encoded) return Picture(contentRoot, sprite.path, rect, tint, source);
  return Draw(textures_.Get(renderer_, sprite.path, *encoded), rect, tint, source);
}

bool Painter::Picture(const std::filesystem::path& contentRoot, const std::string& spritePath,
                      const engine::Rect& rect, const glm::vec4& tint, const engine::Rect& source) {
  return Draw(textures_.Get(renderer_, contentRoot, spritePath), rect, tint, source);
}

bool Painter::Draw(SDL_Texture* texture, const engine::Rect& rect, const glm::vec4& tint,
                   const engine::Rect& source) {
  if (texture == nullptr) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // `source` counts from the bottom and SDL from the top: the lowest quarter of a picture 200
  // high, y = 0 and height 0.25, starts at row 150 and is 50 high. A thin share still takes one
  // pixel.
  const SDL_Rect from{ToInt(source.x * fw), ToInt((1 - source.y - source.height) * fh),
                      std::max(1, ToInt(source.width * fw)), std::max(1, ToInt(source.height * fh))};
  const SDL_Color c = ToSdl(tint);
  // The texture is shared through the cache and keeps its last tint, so both values are set before
  // each copy.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const SDL_FRect to = ToOutput(rect);
  SDL_RenderCopyF(renderer_, texture, &from, &to);
  return true;
}

void Painter::PushClip(const engine::Rect& rect) {
  // Each entry is already cut to the one below it, so ApplyClip needs just the top, and a pop
  // brings back the outer clip.
  clips_.push_back(clips_.empty() ? rect : rect.ClippedTo(clips_.back()));
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_FRect f = ToOutput(clips_.back());
  // An empty clip would mean "no clip" to SDL: keep one pixel off screen instead.
  const int left = ToInt(std::floor(f.x)), top = ToInt(std::floor(f.y));
  // Rounds outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
  // width of 11.
  SDL_Rect r{left, top, ToInt(std::ceil(f.x + f.w)) - left, ToInt(std::ceil(f.y + f.h)) - top};
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace frontend
