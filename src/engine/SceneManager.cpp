#include "engine/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/Diagnostics.h"
#include "engine/Document.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/render/SceneSettings.h"

namespace engine {
namespace {
// Two frames of pretend loading before a held scene reaches 0.9.
constexpr float kProgressPerFrame = 0.45f;
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}
void SceneManager::RegisterDocument(std::string name, Json document) {
  documents_[std::move(name)] = std::move(document);
}
void SceneManager::AddSource(DocumentSource source) { sources_.push_back(std::move(source)); }

std::optional<SourcedDocument> SceneManager::FindDocument(std::string_view name) const {
  if (auto it = documents_.find(name); it != documents_.end())
    return SourcedDocument{it->second, "scene '" + std::string(name) + "'"};
  for (const auto& source : sources_) {
    if (auto document = source(name)) return document;
  }
  if (content_root_.empty() || !IsSafeRelativePath(name)) return std::nullopt;
  std::filesystem::path file = content_root_ / "scenes" / (std::string(name) + ".json");
  auto document = ReadJsonFile(file);
  if (!document) return std::nullopt;
  return SourcedDocument{std::move(*document), file.string()};
}

bool SceneManager::Exists(std::string_view name) const {
  return builders_.find(name) != builders_.end() || FindDocument(name).has_value();
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!Exists(name)) {
    Report(LogLevel::Error, "scene '" + std::string(name) + "' is not known");
    return false;
  }
  if (engine_.InFrame()) {
    requested_ = std::string(name);
    return true;
  }
  bool from_builder = builders_.find(name) != builders_.end();
  Activate(std::string(name), from_builder, from_builder ? SourcedDocument{} : *FindDocument(name));
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = std::string(name);
  load->from_builder_ = builders_.find(name) != builders_.end();
  if (!load->from_builder_) {
    auto document = FindDocument(name);
    if (!document) {
      Report(LogLevel::Error, "scene '" + std::string(name) + "' is not known");
      return nullptr;
    }
    load->document_ = std::move(*document);
  }
  loads_.push_back(load);
  return load;
}

void SceneManager::AfterFrame() {
  if (requested_) {
    std::string name = std::move(*requested_);
    requested_.reset();
    bool from_builder = builders_.find(name) != builders_.end();
    auto document = from_builder ? std::optional<SourcedDocument>(SourcedDocument{}) : FindDocument(name);
    if (document) Activate(name, from_builder, *document);
  }
  // One activation per frame, in request order.
  for (size_t i = 0; i < loads_.size(); ++i) {
    auto load = loads_[i];
    if (load->progress_ < 0.9f) {
      load->progress_ = std::min(0.9f, load->progress_ + kProgressPerFrame);
      continue;
    }
    if (!load->allow_activation_ || i != 0) continue;
    loads_.erase(loads_.begin());
    --i;
    Activate(load->scene_, load->from_builder_, load->document_);
    load->progress_ = 1.0f;
    load->done_ = true;
    load->completed.Emit();
  }
}

void SceneManager::Activate(const std::string& name, bool fromBuilder, const SourcedDocument& scene) {
  const Json& document = scene.document;
  engine_.RemoveSceneObjects();
  const Scene previous = std::exchange(active_, Scene{name, false});
  if (previous.loaded) SceneUnloaded.Emit(previous);
  ApplySceneSettings(engine_, document);
  engine_.HoldLifecycle();
  if (fromBuilder) {
    builders_[name](engine_);
  } else if (document.is_object() && document.contains("objects")) {
    LoadObjects(engine_, document["objects"], nullptr, scene.origin);
  } else {
    Report(LogLevel::Warning, "scene '" + name + "' has no \"objects\"");
  }
  engine_.ReleaseLifecycle();
  engine_.MarkLevelLoaded();
  active_.loaded = true;
  SceneLoaded.Emit(active_);
}

}  // namespace engine
