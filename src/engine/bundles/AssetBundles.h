#pragma once
// The loaded asset bundles of an engine. A bundle is named after its file; while loaded, its
// scenes are found by the scene manager by name and its templates by path (before built-in
// scene and template files). A bundle of a
// name already loaded is refused until that one is unloaded; so is one holding a document that
// does not pass the scene or template checks.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleRequest.h"

namespace engine {

class AssetBundles : public EngineModule {
 public:
  explicit AssetBundles(Engine& engine);

  // Reads and checks the file on a worker thread; done at the start of a later frame.
  std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::filesystem::path& file);
  // At once; null (and a log line) when the file cannot be read.
  std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);

  std::vector<std::shared_ptr<AssetBundle>> Loaded() const { return loaded_; }
  std::shared_ptr<AssetBundle> Find(std::string_view name) const;

  // Called by AssetBundle::Unload.
  void Forget(const AssetBundle& bundle);

 private:
  std::shared_ptr<AssetBundle> Adopt(const std::string& name, std::optional<std::vector<BundleEntry>> entries,
                                     std::string& error);
  void Poll();

  Engine& engine_;
  std::vector<std::shared_ptr<AssetBundle>> loaded_;
  std::vector<std::shared_ptr<BundleRequest>> pending_;
};

}  // namespace engine
