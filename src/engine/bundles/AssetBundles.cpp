/*
 * Loads bundle files, either at once or on a worker thread, and offers their scenes and templates
 * to the engine. Both ways read and check through ReadChecked and end in Adopt, which refuses
 * duplicate names and adds to loaded_. An asynchronous request waits in pending_ until Poll, run
 * at the start of a frame, finds it ready, so loaded_ is not touched by the worker. Lookups go
 * through loaded_ in load order, and a bundle leaves it through Forget.
 */
#include "engine/bundles/AssetBundles.h"

#include <chrono>

#include "engine/Diagnostics.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/bundles/SceneValidation.h"

namespace engine {
namespace {

// Bundles arrive from a server: every document is checked before any of it is used.
std::optional<std::vector<BundleEntry>> ReadChecked(const std::filesystem::path& file, std::string& error) {
  // One bad document rejects the whole file, with the entry's name put before the reason.
  auto entries = BundleFile::ReadFile(file, error);
  if (!entries) return std::nullopt;
  for (const auto& e : *entries) {
    if (e.kind == BundleEntryKind::Resource) continue;  // kept as read; the loaders check what they use
    std::string problem = e.kind == BundleEntryKind::Scene ? ValidateSceneDocument(e.document)
                                                           : ValidateTemplateDocument(e.document);
    if (!problem.empty()) {
      error = "'" + e.name + "': " + problem;
      return std::nullopt;
    }
  }
  return entries;
}

}  // namespace

// The hook and both sources capture a bare `this`, so the module has to live as long as the engine
// can call them.
AssetBundles::AssetBundles(Engine& engine) : engine_(engine) {
  engine.AddHook(Phase::FrameStart, [this] { Poll(); });
  engine.Scenes().AddSource([this](std::string_view scene) -> std::optional<SourcedDocument> {
    for (const auto& bundle : loaded_) {
      if (auto document = bundle->SceneDocument(scene))
        return SourcedDocument{std::move(*document),
                               "bundle '" + bundle->Name() + "': " + BundleFile::ScenePath(scene)};
    }
    return std::nullopt;
  });
  // The templates a bundle's scenes place travel in the bundle with them.
  engine.Templates().AddSource([this](std::string_view path) -> std::optional<SourcedDocument> {
    for (const auto& bundle : loaded_) {
      if (auto document = bundle->TemplateDocument(path))
        return SourcedDocument{std::move(*document), "bundle '" + bundle->Name() + "': " + std::string(path)};
    }
    return std::nullopt;
  });
}

std::shared_ptr<AssetBundle> AssetBundles::Find(std::string_view name) const {
  for (const auto& b : loaded_) {
    if (b->Name() == name) return b;
  }
  return nullptr;
}

// `error` works both ways: with no entries it brings the reason to log, and for a duplicate name
// it is filled in here.
std::shared_ptr<AssetBundle> AssetBundles::Adopt(const std::string& name,
                                                 std::optional<std::vector<BundleEntry>> entries,
                                                 std::string& error) {
  if (!entries) {
    Report(LogLevel::Error, "bundle '" + name + "': " + error);
    return nullptr;
  }
  if (Find(name)) {
    error = "a bundle named '" + name + "' is already loaded";
    Report(LogLevel::Error, error);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>(engine_, name, std::move(*entries));
  loaded_.push_back(bundle);
  return bundle;
}

std::shared_ptr<BundleRequest> AssetBundles::LoadFromFileAsync(const std::filesystem::path& file) {
  auto request = std::make_shared<BundleRequest>();
  request->name_ = file.filename().string();
  // The worker gets its own copy of the path and hands back an Outcome; it uses neither the module
  // nor the request.
  request->reading_ = std::async(std::launch::async, [file] {
    BundleRequest::Outcome outcome;
    outcome.entries = ReadChecked(file, outcome.error);
    return outcome;
  });
  pending_.push_back(request);
  return request;
}

std::shared_ptr<AssetBundle> AssetBundles::LoadFromFile(const std::filesystem::path& file) {
  std::string error;
  auto entries = ReadChecked(file, error);
  return Adopt(file.filename().string(), std::move(entries), error);
}

void AssetBundles::Poll() {
  std::vector<std::shared_ptr<BundleRequest>> finished;
  // Finished requests leave pending_ before any is announced, so a `completed` handler may start
  // another load without disturbing this loop. The zero wait only asks for the state and does not
  // hold up the frame.
  std::erase_if(pending_, [&](const std::shared_ptr<BundleRequest>& r) {
    if (r->reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    finished.push_back(r);
    return true;
  });
  for (auto& r : finished) {
    BundleRequest::Outcome outcome = r->reading_.get();
    // Set before Adopt, which logs this text on a failed read or replaces it when the name is
    // taken.
    r->error_ = outcome.error;
    r->bundle_ = Adopt(r->name_, std::move(outcome.entries), r->error_);
    // Result and flag are in place before the signal, so handlers see a finished request.
    r->done_ = true;
    r->completed.Emit();
  }
}

void AssetBundles::Forget(const AssetBundle& bundle) {
  // Compared by address, so the very object being unloaded is removed.
  std::erase_if(loaded_, [&](const std::shared_ptr<AssetBundle>& b) { return b.get() == &bundle; });
}

}  // namespace engine
