#pragma once
// Built-in resources by resource path ("Audio/Background/Day", "QuestImage/q1", "Enemy\Zombie"):
// object templates, text assets, sprites, audio clips and animator controllers, loaded at once
// or in the background. Paths may use "\" between folders. Per engine.
//
// Files live under <content>/resources:
//   templates    <path>.json holding "object" (see Templates)
//   texts        <path>.txt, .json, .xml or .bytes (tried in that order)
//   sprites      <path>.png (size from its header) or <path>.sprite.json {"width", "height"}
//   clips        <path>.wav (length from its header) or <path>.clip.json {"length"}
//   controllers  <path>.controller.json (see AnimatorController)
//   mixers       <name>.mixer.json (see Audio)
// Resources registered in code stand before files. Loaded assets are kept, so loading a path
// twice gives the same asset.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace engine {

class Resources : public EngineModule {
 public:
  explicit Resources(Engine& engine);
  static Resources* Current();

  // Also the templates' root. Until set, the templates' root is used.
  void ContentRoot(std::filesystem::path root);
  const std::filesystem::path& ContentRoot() const;

  void RegisterText(std::string_view path, std::string text);
  void RegisterSprite(std::string_view path, int32_t width = 0, int32_t height = 0);
  void RegisterClip(std::string_view path, float lengthSeconds);

  // Null (and a log line) when nothing has the path.
  TextAssetPtr LoadText(std::string_view path);
  SpritePtr LoadSprite(std::string_view path);
  AudioClipPtr LoadClip(std::string_view path);
  bool HasTemplate(std::string_view path) const;
  // Null without a log line: for callers that test.
  TextAssetPtr FindText(std::string_view path);

  std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, ResourceKind kind);
  // How many background loads were asked for, for callers that promise to load a path once.
  int32_t AsyncRequests() const { return async_requests_; }

  // Frees assets nothing uses any more. Headless assets are small descriptions that stay cached,
  // so this only counts the asks.
  void UnloadUnusedAssets() { ++unload_requests_; }
  int32_t UnloadRequests() const { return unload_requests_; }

  // The file endings a resource of this kind may have, in the order they are tried.
  static std::vector<std::string_view> Suffixes(ResourceKind kind);
  // Names (last path parts) of the resources of this kind directly inside `folder`, sorted.
  std::vector<std::string> List(std::string_view folder, ResourceKind kind) const;
  int32_t Count(std::string_view folder, ResourceKind kind) const {
    return static_cast<int32_t>(List(folder, kind).size());
  }

 private:
  std::optional<std::filesystem::path> FileFor(const std::string& path, std::string_view suffix) const;
  TextAssetPtr ReadText(const std::string& path);
  SpritePtr ReadSprite(const std::string& path);
  AudioClipPtr ReadClip(const std::string& path);
  void CompleteRequests();

  Engine& engine_;
  std::filesystem::path root_;
  std::map<std::string, TextAssetPtr, std::less<>> texts_;
  std::map<std::string, SpritePtr, std::less<>> sprites_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::vector<std::shared_ptr<ResourceRequest>> pending_;
  int32_t unload_requests_ = 0;
  int32_t async_requests_ = 0;
};

// The last part of a resource path ("Audio/Day" gives "Day").
std::string ResourceName(std::string_view path);

}  // namespace engine
