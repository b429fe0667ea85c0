/*
 * Turns resource paths into shared text, sprite and clip assets through three maps that act both
 * as registry and as cache. A Load call sends the path through ResourcePath and on to a Read
 * method, which looks in its map, then tries files below the content root's "resources" folder and
 * stores what it finds. Background requests wait in pending_ until the FrameEnd hook resolves them
 * with the same Read methods. A miss is not stored, so asking again looks at the disk again.
 * Templates are left to the engine's Templates module.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/Diagnostics.h"
#include "engine/Templates.h"
#include "engine/resources/FileRead.h"
#include "engine/resources/JsonMember.h"
#include "engine/resources/MediaHeaders.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTextSuffixes = {".txt", ".json", ".xml", ".bytes"};

// The bytes of a content file found to exist; a content error when they cannot be had.
std::optional<std::string> ReadContent(const std::filesystem::path& file) {
  FileRead read = ReadFile(file, kMaxContentFileBytes);
  if (!read) ReportContentError(file, "cannot be read: " + read.error);
  return std::move(read.bytes);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  // The size test comes first because the subtraction is unsigned: "a.js" (4) against ".json" (5)
  // would wrap to a huge offset and make substr throw.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string ResourceName(std::string_view path) {
  std::string normal = ResourcePath(path);
  size_t slash = normal.rfind('/');
  // A path ending in "/" gives an empty name, since substr may start exactly at the end.
  return slash == std::string::npos ? normal : normal.substr(slash + 1);
}

Resources::Resources(Engine& engine) : engine_(engine) {
  // The hook holds a bare this, so the object has to live as long as the engine may still run its
  // FrameEnd hooks.
  engine.AddHook(Phase::FrameEnd, [this] { CompleteRequests(); });
}

Resources* Resources::Current() {
  Engine* e = Engine::Current();
  // Without a current engine this is null, which ReadResourceField turns into an empty asset.
  return e ? &e->Module<Resources>() : nullptr;
}

const std::filesystem::path& Resources::ContentRoot() const {
  return root_.empty() ? engine_.Templates().ContentRoot() : root_;
}

// Sets both roots together, so templates and other resources come from one place. The maps are not
// cleared: a path loaded earlier keeps the asset read under the old root.
void Resources::ContentRoot(std::filesystem::path root) {
  root_ = std::move(root);
  engine_.Templates().ContentRoot(root_);
}

// Replaces whatever the map holds for the path, including an asset already read from a file.
// Holders of the earlier pointer keep the old text.
void Resources::RegisterText(std::string_view path, std::string text) {
  texts_[ResourcePath(path)] = std::make_shared<TextAsset>(TextAsset{ResourceName(path), std::move(text)});
}

void Resources::RegisterSprite(std::string_view path, int32_t width, int32_t height) {
  std::string normal = ResourcePath(path);
  sprites_[normal] = std::make_shared<Sprite>(Sprite{ResourceName(path), normal, width, height});
}

void Resources::RegisterClip(std::string_view path, float lengthSeconds) {
  std::string normal = ResourcePath(path);
  clips_[normal] =
      std::make_shared<AudioClip>(AudioClip{ResourceName(path), normal, std::max(0.0f, lengthSeconds)});
}

std::optional<std::filesystem::path> Resources::FileFor(const std::string& path,
                                                        std::string_view suffix) const {
  const std::filesystem::path& root = ContentRoot();
  // Tested before joining, because operator/ drops its left side when the right side is absolute.
  if (root.empty() || !IsSafeRelativePath(path)) return std::nullopt;
  // The suffix is appended as text instead of replacing an extension, so a name with a dot
  // survives: "v1.2" with ".txt" becomes "v1.2.txt".
  std::filesystem::path file = root / "resources" / (path + std::string(suffix));
  std::error_code error;
  // The overload with an error code returns false on a file system error instead of throwing, so
  // such a path counts as absent.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

TextAssetPtr Resources::ReadText(const std::string& path) {
  if (auto it = texts_.find(path); it != texts_.end()) return it->second;
  for (std::string_view suffix : kTextSuffixes) {
    auto file = FileFor(path, suffix);
    if (!file) continue;
    auto text = ReadContent(*file);
    // An unreadable file does not end the search; the next suffix is tried.
    if (!text) continue;
    auto asset = std::make_shared<TextAsset>(TextAsset{ResourceName(path), std::move(*text)});
    texts_[path] = asset;
    return asset;
  }
  return nullptr;
}

SpritePtr Resources::ReadSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  std::optional<Sprite> sprite;
  // The first file that exists decides. A .png that is unreadable or has no valid header ends in
  // null, and the .svg and .sprite.json beside it are not tried.
  if (auto file = FileFor(path, ".png")) {
    if (auto bytes = ReadContent(*file)) {
      if (auto size = PngSize(*bytes)) sprite = Sprite{ResourceName(path), path, size->first, size->second};
      else Report(LogLevel::Warning, "resources: not a PNG picture: " + file->string());
    }
  } else if (auto file = FileFor(path, ".svg")) {
    if (auto bytes = ReadContent(*file)) {
      if (auto size = SvgSize(*bytes)) sprite = Sprite{ResourceName(path), path, size->first, size->second};
      else Report(LogLevel::Warning, "resources: not an SVG picture with a size: " + file->string());
    }
  } else if (auto file = FileFor(path, ".sprite.json")) {
    if (auto json = ReadJsonFile(*file); json && json->is_object()) {
      sprite =
          Sprite{ResourceName(path), path, JsonMember(*json, "width", 0), JsonMember(*json, "height", 0)};
    }
  }
  // Failures stay out of the cache, so a bad file is read and reported again on the next load.
  if (!sprite) return nullptr;
  auto asset = std::make_shared<Sprite>(std::move(*sprite));
  sprites_[path] = asset;
  return asset;
}

AudioClipPtr Resources::ReadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  // Kept optional so that a sound of length 0 still counts as found, while an empty value means no
  // usable file.
  std::optional<float> length;
  if (auto file = FileFor(path, ".wav")) {
    if (auto bytes = ReadContent(*file)) {
      length = WavLength(*bytes);
      if (!length) Report(LogLevel::Warning, "resources: not a WAV sound: " + file->string());
    }
  } else if (auto file = FileFor(path, ".clip.json")) {
    if (auto json = ReadJsonFile(*file); json && json->is_object()) {
      auto l = json->find("length");
      // A missing or non-numeric length leaves the clip unfound; a negative one becomes 0, as in
      // RegisterClip.
      if (l != json->end() && l->is_number()) length = std::max(0.0f, l->get<float>());
    }
  }
  if (!length) return nullptr;
  auto asset = std::make_shared<AudioClip>(AudioClip{ResourceName(path), path, *length});
  clips_[path] = asset;
  return asset;
}

TextAssetPtr Resources::FindText(std::string_view path) { return ReadText(ResourcePath(path)); }

namespace {
// Passes the asset through and warns when it is null. The message quotes the path as the caller
// wrote it, not the form used as map key.
template <class Pointer>
Pointer Reported(Pointer asset, const char* kind, std::string_view path) {
  if (!asset)
    Report(LogLevel::Warning, std::string("resources: no ") + kind + " at '" + std::string(path) + "'");
  return asset;
}
}  // namespace

TextAssetPtr Resources::LoadText(std::string_view path) {
  return Reported(ReadText(ResourcePath(path)), "text", path);
}

SpritePtr Resources::LoadSprite(std::string_view path) {
  return Reported(ReadSprite(ResourcePath(path)), "sprite", path);
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
  return Reported(ReadClip(ResourcePath(path)), "audio clip", path);
}

bool Resources::HasTemplate(std::string_view path) const { return engine_.Templates().Exists(path); }

// Only queues the request; no file is touched here. The queue shares ownership, so the load still
// runs and fills the cache if the caller drops the returned pointer.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, ResourceKind kind) {
  auto request = std::make_shared<ResourceRequest>();
  request->path_ = ResourcePath(path);
  request->kind_ = kind;
  pending_.push_back(request);
  ++async_requests_;
  return request;
}

void Resources::CompleteRequests() {
  std::vector<std::shared_ptr<ResourceRequest>> due;
  // Emptying pending_ first lets a completed handler call LoadAsync without disturbing this loop;
  // its request then waits for the next FrameEnd.
  due.swap(pending_);
  for (auto& request : due) {
    const std::string& path = request->path_;
    switch (request->kind_) {
      case ResourceKind::Template: request->found_ = HasTemplate(path); break;
      case ResourceKind::Text:
      case ResourceKind::AnimatorController:
      case ResourceKind::Mixer:
        // Controllers and mixers are read as texts with a longer path: "Hero" as a controller
        // becomes "Hero.controller", which ReadText finds as "Hero.controller.json". The cache key
        // is the longer path too.
        request->text_ = ReadText(request->kind_ == ResourceKind::Text                 ? path
                                  : request->kind_ == ResourceKind::AnimatorController ? path + ".controller"
                                                                                       : path + ".mixer");
        request->found_ = request->text_ != nullptr;
        break;
      case ResourceKind::Sprite:
        request->sprite_ = ReadSprite(path);
        request->found_ = request->sprite_ != nullptr;
        break;
      case ResourceKind::Clip:
        request->clip_ = ReadClip(path);
        request->found_ = request->clip_ != nullptr;
        break;
    }
    if (!request->found_) Report(LogLevel::Warning, "resources: nothing at '" + path + "'");
    // Set before the signal, so handlers already see IsDone() and the asset.
    request->done_ = true;
    request->completed.Emit();
  }
}

// The views point at string literals, so they stay valid after the vector is gone. The order has
// to match the one in which the Read methods try files.
std::vector<std::string_view> Resources::Suffixes(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Template: return {".json"};
    case ResourceKind::Text: return {kTextSuffixes.begin(), kTextSuffixes.end()};
    case ResourceKind::Sprite: return {".png", ".svg", ".sprite.json"};
    case ResourceKind::Clip: return {".wav", ".clip.json"};
    case ResourceKind::AnimatorController: return {".controller.json"};
    case ResourceKind::Mixer: return {".mixer.json"};
  }
  return {};
}

std::vector<std::string> Resources::List(std::string_view rawFolder, ResourceKind kind) const {
  std::string folder = ResourcePath(rawFolder);
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  // A set both sorts the names and merges a resource that is registered and also present as a
  // file.
  std::set<std::string> names;
  auto take_registered = [&](const auto& map) {
    const std::string prefix = folder.empty() ? std::string() : folder + "/";
    for (const auto& [path, asset] : map) {
      // The "/" at the end of the prefix keeps "AudioOld/x" out of folder "Audio", and the second
      // test drops deeper paths: "Audio/Day" gives "Day", "Audio/Bg/Day" is skipped.
      if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
        names.insert(path.substr(prefix.size()));
    }
  };
  const std::vector<std::string_view> suffixes = Suffixes(kind);
  if (kind == ResourceKind::Text) take_registered(texts_);
  if (kind == ResourceKind::Sprite) take_registered(sprites_);
  if (kind == ResourceKind::Clip) take_registered(clips_);
  const std::filesystem::path& root = ContentRoot();
  if (!root.empty() && (folder.empty() || IsSafeRelativePath(folder))) {
    std::error_code error;
    std::filesystem::path dir = root / "resources" / folder;
    // Stepped with an error code: a folder that cannot be read lists nothing instead of throwing.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
      const std::filesystem::directory_entry& entry = *it;
      // Separate from the loop's error code, so one entry that cannot be examined is skipped
      // without ending the listing.
      std::error_code entryError;
      if (!entry.is_regular_file(entryError)) continue;
      std::string file = entry.path().filename().string();
      // The longest matching suffix names the kind (".sprite.json" is no template).
      std::string_view best;
      for (std::string_view s : {".sprite.json", ".clip.json", ".controller.json", ".mixer.json", ".png",
                                 ".wav", ".txt", ".json", ".xml", ".bytes"}) {
        // "Hero.sprite.json" ends in both ".sprite.json" (12) and ".json" (5); the longer one
        // wins, so it is listed as neither text nor template.
        if (EndsWith(file, s) && s.size() > best.size()) best = s;
      }
      if (best.empty() || std::find(suffixes.begin(), suffixes.end(), best) == suffixes.end()) continue;
      std::string stem = file.substr(0, file.size() - best.size());
      if (kind == ResourceKind::Template) {
        // Plain .json files may also be texts, so each candidate is parsed and needs an "object"
        // member. Listing or counting templates therefore reads every .json candidate in the
        // folder.
        auto json = ReadJsonFile(entry.path());
        if (!json || !json->is_object() || !json->contains("object")) continue;
      }
      names.insert(stem);
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace engine
