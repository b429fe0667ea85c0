/*
 * Answers lookups over the entries of one bundle by scanning them in file order, the first match
 * winning. Scenes match by bare name, templates by normalized path, and documents are handed out
 * as copies. After Unload the object may live on in a caller's hands, but its lookups find
 * nothing.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/bundles/AssetBundles.h"

namespace engine {

std::vector<std::string> AssetBundle::PathsOf(BundleEntryKind kind) const {
  std::vector<std::string> paths;
  if (!loaded_) return paths;
  for (const auto& e : entries_) {
    if (e.kind == kind) paths.push_back(e.name);
  }
  return paths;
}

bool AssetBundle::HasScene(std::string_view sceneName) const { return SceneDocument(sceneName).has_value(); }

std::optional<Json> AssetBundle::SceneDocument(std::string_view sceneName) const {
  if (!loaded_) return std::nullopt;
  for (const auto& e : entries_) {
    if (e.kind == BundleEntryKind::Scene && BundleFile::SceneNameOf(e.name) == sceneName) return e.document;
  }
  return std::nullopt;
}

std::optional<Json> AssetBundle::TemplateDocument(std::string_view path) const {
  if (!loaded_) return std::nullopt;
  // Both sides go through ResourcePath, so different spellings of the same path meet.
  const std::string wanted = ResourcePath(path);
  for (const auto& e : entries_) {
    if (e.kind == BundleEntryKind::Template && ResourcePath(e.name) == wanted) return e.document;
  }
  return std::nullopt;
}

bool AssetBundle::LoadTemplate(std::string_view path) {
  auto document = TemplateDocument(path);
  if (!document) return false;
  engine_.Templates().RegisterDocument(ResourcePath(path), std::move(*document));
  return true;
}

void AssetBundle::Unload() {
  if (!loaded_) return;
  loaded_ = false;
  entries_.clear();
  // Comes last: Forget drops the engine's reference, which may be the final one and destroy this
  // object.
  engine_.Module<AssetBundles>().Forget(*this);
}

}  // namespace engine
