#pragma once
// One scene is open at a time. Loading a scene removes every top-level object not kept across
// scenes (their OnRemove runs), raises SceneUnloaded for the scene they belonged to, applies the
// new scene's settings (see SceneSettings), creates its objects (their OnCreate runs), raises
// SceneLoaded, and the new objects' OnBegin runs before their first frame.
//
// Scenes come from registered builders, registered documents, document sources (asset
// bundles) or <content>/scenes/<name>.json, in that order. A scene file is read and parsed once
// and kept while it stays unchanged on disk.
//
// LoadScene inside a frame only asks: the switch runs after the frame's last step, so no step
// still running reads an object of the old scene; the last request of a frame wins and runs
// once. Between frames it switches at once, and the old scene's memory lasts until the end of
// the next frame, for a caller that belonged to it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Signal.h"
#include "engine/SourcedDocument.h"

namespace engine {

class Engine;

struct Scene {
  std::string name;
  bool loaded = false;
};

// A background scene load. Progress rises to 0.9 while loading and waits there until
// activation is allowed; then the scene activates at the end of a frame and IsDone turns true.
class SceneLoad {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allow_activation_; }
  void AllowSceneActivation(bool allow) { allow_activation_ = allow; }
  const std::string& SceneName() const { return scene_; }
  Signal<> completed;

 private:
  friend class SceneManager;
  std::string scene_;
  std::shared_ptr<const SourcedDocument> document_;
  bool from_builder_ = false;
  float progress_ = 0;
  bool allow_activation_ = true;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  using DocumentSource = std::function<std::optional<SourcedDocument>(std::string_view scene)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void Register(std::string name, Builder builder);
  void RegisterDocument(std::string name, Json document);
  void AddSource(DocumentSource source);
  void ContentRoot(std::filesystem::path root) { content_root_ = std::move(root); }
  bool Exists(std::string_view name) const;

  // At the end of the current frame when called inside one, else at once. False (and a log
  // line) for an unknown scene.
  bool LoadScene(std::string_view name);
  // Null (and a log line) for an unknown scene.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

  const Scene& ActiveScene() const { return active_; }
  Signal<const Scene&> SceneLoaded;
  // The scene that was open, once its objects are gone; not raised for the first scene.
  Signal<const Scene&> SceneUnloaded;

  // Called by the engine after each frame.
  void AfterFrame();

 private:
  using DocumentPtr = std::shared_ptr<const SourcedDocument>;
  struct Request {
    std::string name;
    bool from_builder = false;
    DocumentPtr document;
  };
  struct CachedFile {
    std::filesystem::file_time_type written;
    uintmax_t size = 0;
    DocumentPtr document;
  };

  DocumentPtr FindDocument(std::string_view name) const;
  void Activate(const std::string& name, bool fromBuilder, const DocumentPtr& scene);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, DocumentPtr, std::less<>> documents_;
  std::vector<DocumentSource> sources_;
  std::filesystem::path content_root_;
  mutable std::map<std::string, CachedFile, std::less<>> files_;
  Scene active_;
  std::optional<Request> requested_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace engine
