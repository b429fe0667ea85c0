/*
 * Turns text into white textures and keeps them for reuse, keyed by size, wrap width, alignment
 * and content. Render looks a text up, or makes it with a font from Font, and stamps it with the
 * current frame. EndFrame advances that frame count and drops stale entries, so it belongs once at
 * the end of each frame.
 */
#include "frontend/FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace frontend {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr int64_t kKeepFrames = 120;  // a text not drawn for two seconds is rendered again
constexpr size_t kMaxTexts = 4096;

}  // namespace

std::string FontCache::DefaultFontFile() {
  if (const char* file = std::getenv("VORLANE_FONT"); file != nullptr && *file != '\0') return file;
  return VORLANE_FONT_FILE;
}

// Opens the font once as a test; if that fails, Render and LineWidth return empty results without
// trying again.
FontCache::FontCache(std::string fontFile) : file_(std::move(fontFile)) {
  SdlPtr<TTF_Font> probe(TTF_OpenFont(file_.c_str(), 12));
  usable_ = probe != nullptr;
}

TTF_Font* FontCache::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto it = fonts_.find(pixelSize);
  // A failed open is stored as null too, so the file is not reopened on every call for that size.
  if (it == fonts_.end())
    it = fonts_.emplace(pixelSize, SdlPtr<TTF_Font>(TTF_OpenFont(file_.c_str(), pixelSize))).first;
  return it->second.get();
}

TextImage FontCache::Render(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth,
                            int align) {
  if (text.empty() || !usable_) return {};
  if (renderer != renderer_) {
    texts_.clear();
    renderer_ = renderer;
  }
  // Negative wrap widths become 0 so that they share one entry.
  const auto key = std::make_tuple(pixelSize, std::max(wrapWidth, 0), align, text);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return {};
    // Alignment is state on the font, which texts of the same size share, so it is set before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // Wrapped rendering also breaks at the text's own line ends.
    SdlPtr<SDL_Surface> surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                               static_cast<Uint32>(std::max(wrapWidth, 0))));
    if (surface == nullptr) return {};
    Entry entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (entry.texture == nullptr) return {};
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
    // Clearing destroys textures already handed out, so a returned TextImage should be used before
    // the next Render. It comes before the insert so that the new entry survives.
    if (texts_.size() >= kMaxTexts) texts_.clear();
    it = texts_.emplace(key, std::move(entry)).first;
  }
  it->second.last_used = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

int FontCache::LineWidth(const std::string& text, int pixelSize) {
  if (text.empty() || !usable_) return 0;
  TTF_Font* font = Font(pixelSize);
  int width = 0, height = 0;
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

// A text last drawn in frame 10 is kept while the count is at most 130 and dropped at 131.
void FontCache::EndFrame() {
  ++frame_;
  std::erase_if(texts_, [&](const auto& item) { return frame_ - item.second.last_used > kKeepFrames; });
}

}  // namespace frontend
