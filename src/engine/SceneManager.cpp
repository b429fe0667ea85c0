/*
 * Finds scenes by name and replaces the open one at once, after the current frame, or through a
 * background load. LoadScene and LoadSceneAsync resolve a document when they are called, so a
 * later switch uses what was found then; a builder is looked up again when it runs. AfterFrame
 * serves the pending request before the background loads. Every route ends in Activate, which
 * removes the old objects, creates the new ones and raises the signals.
 */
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
  const std::string origin = "scene '" + name + "'";
  documents_[std::move(name)] =
      std::make_shared<const SourcedDocument>(SourcedDocument{std::move(document), origin});
}
void SceneManager::AddSource(DocumentSource source) { sources_.push_back(std::move(source)); }

SceneManager::DocumentPtr SceneManager::FindDocument(std::string_view name) const {
  if (auto it = documents_.find(name); it != documents_.end()) return it->second;
  for (const auto& source : sources_) {
    if (auto document = source(name)) return std::make_shared<const SourcedDocument>(std::move(*document));
  }
  if (content_root_.empty() || !IsSafeRelativePath(name)) return nullptr;
  std::filesystem::path file = content_root_ / "scenes" / (std::string(name) + ".json");
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  // When the time cannot be read, the size call is skipped and ec stays set, so one check below
  // covers both failures.
  const uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
  const std::string key = file.string();
  if (ec) {
    // Not a plain file to keep (gone, or a folder): read as it is, which reports what is wrong.
    files_.erase(key);
    auto document = ReadJsonFile(file);
    return document ? std::make_shared<const SourcedDocument>(SourcedDocument{std::move(*document), key})
                    : nullptr;
  }
  // A hit needs both time and size unchanged, and shares the parsed document instead of copying
  // it.
  if (auto it = files_.find(key);
      it != files_.end() && it->second.written == written && it->second.size == size)
    return it->second.document;
  auto document = ReadJsonFile(file);
  if (!document) {
    files_.erase(key);
    return nullptr;
  }
  auto read = std::make_shared<const SourcedDocument>(SourcedDocument{std::move(*document), key});
  files_[key] = CachedFile{written, size, read};
  return read;
}

bool SceneManager::Exists(std::string_view name) const {
  // For a scene file this reads and parses it, and the cache keeps the result for a later load.
  return builders_.find(name) != builders_.end() || FindDocument(name) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name) {
  const bool from_builder = builders_.find(name) != builders_.end();
  DocumentPtr document = from_builder ? nullptr : FindDocument(name);
  if (!from_builder && document == nullptr) {
    Report(LogLevel::Error, "scene '" + std::string(name) + "' is not known");
    return false;
  }
  if (engine_.InFrame()) {
    // A later request in the same frame replaces this one.
    requested_ = Request{std::string(name), from_builder, std::move(document)};
    return true;
  }
  Activate(std::string(name), from_builder, document);
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = std::string(name);
  load->from_builder_ = builders_.find(name) != builders_.end();
  if (!load->from_builder_) {
    // The whole document is read here; the progress steps in AfterFrame only delay the activation.
    load->document_ = FindDocument(name);
    if (load->document_ == nullptr) {
      Report(LogLevel::Error, "scene '" + std::string(name) + "' is not known");
      return nullptr;
    }
  }
  loads_.push_back(load);
  return load;
}

void SceneManager::AfterFrame() {
  if (requested_) {
    Request request = std::move(*requested_);
    // Cleared before activating, so a request stored while the new scene is being built is not
    // wiped.
    requested_.reset();
    Activate(request.name, request.from_builder, request.document);
  }
  // One activation per frame, in request order.
  for (size_t i = 0; i < loads_.size(); ++i) {
    // A shared copy, so the load outlives its removal from loads_ and can still be marked done.
    auto load = loads_[i];
    if (load->progress_ < 0.9f) {
      // Progress goes 0, 0.45, 0.9 over two passes, so the third is the earliest that can
      // activate.
      load->progress_ = std::min(0.9f, load->progress_ + kProgressPerFrame);
      continue;
    }
    // Only the front load may activate, so one that is held back also holds back those behind it.
    if (!load->allow_activation_ || i != 0) continue;
    loads_.erase(loads_.begin());
    --i;
    Activate(load->scene_, load->from_builder_, load->document_);
    // Set after Activate: SceneLoaded listeners still see this load unfinished, while listeners of
    // completed see it done.
    load->progress_ = 1.0f;
    load->done_ = true;
    load->completed.Emit();
  }
}

void SceneManager::Activate(const std::string& name, bool fromBuilder, const DocumentPtr& scene) {
  // Held for the whole load: a step of the new scene may register another document by this name.
  const DocumentPtr keep = scene;
  static const SourcedDocument kNone{};
  const SourcedDocument& sourced = keep ? *keep : kNone;
  const Json& document = sourced.document;
  engine_.RemoveSceneObjects();
  // SceneUnloaded listeners already find the new name active, with loaded false. Before the first
  // scene loaded is false too, so nothing is raised.
  const Scene previous = std::exchange(active_, Scene{name, false});
  if (previous.loaded) SceneUnloaded.Emit(previous);
  ApplySceneSettings(engine_, document);
  engine_.HoldLifecycle();
  if (fromBuilder) {
    builders_[name](engine_);
  } else if (document.is_object() && document.contains("objects")) {
    LoadObjects(engine_, document["objects"], nullptr, sourced.origin);
  } else {
    Report(LogLevel::Warning, "scene '" + name + "' has no \"objects\"");
  }
  engine_.ReleaseLifecycle();
  engine_.MarkLevelLoaded();
  // Set before the signal, so listeners receive a scene marked as loaded.
  active_.loaded = true;
  SceneLoaded.Emit(active_);
}

}  // namespace engine
