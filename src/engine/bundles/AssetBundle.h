#pragma once
// A loaded bundle: its scenes (loadable through the scene manager while it stays loaded) and
// its templates. Unloading takes its scenes and templates out of reach; objects already made
// from it stay.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/bundles/BundleFile.h"

namespace engine {

class Engine;

class AssetBundle {
 public:
  AssetBundle(Engine& engine, std::string name, std::vector<BundleEntry> entries)
      : engine_(engine), name_(std::move(name)), entries_(std::move(entries)) {}

  const std::string& Name() const { return name_; }
  bool Loaded() const { return loaded_; }
  // "scenes/<name>.json" for each scene, in file order.
  std::vector<std::string> GetAllScenePaths() const { return PathsOf(BundleEntryKind::Scene); }
  std::vector<std::string> GetAllTemplatePaths() const { return PathsOf(BundleEntryKind::Template); }
  bool HasScene(std::string_view sceneName) const;
  std::optional<Json> SceneDocument(std::string_view sceneName) const;
  // The template at this resource path ("/" or "\" between folders).
  std::optional<Json> TemplateDocument(std::string_view path) const;
  // Keeps the template instantiable by its path through the engine's templates after the
  // bundle is unloaded; false when the bundle has no such template or is unloaded.
  bool LoadTemplate(std::string_view path);
  // Keeps every object made from the bundle.
  void Unload();

 private:
  std::vector<std::string> PathsOf(BundleEntryKind kind) const;

  Engine& engine_;
  std::string name_;
  std::vector<BundleEntry> entries_;
  bool loaded_ = true;
};

}  // namespace engine
