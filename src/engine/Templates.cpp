#include "engine/Templates.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Diagnostics.h"
#include "engine/Document.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  Json parsed = Json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) {
    Report(LogLevel::Error, "not valid JSON: " + file.string());
    return std::nullopt;
  }
  return parsed;
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

std::string ResourcePath(std::string_view path) {
  std::string normal(path);
  std::replace(normal.begin(), normal.end(), '\\', '/');
  return normal;
}

void Templates::Register(std::string path, Builder builder) {
  builders_[ResourcePath(path)] = std::move(builder);
}

void Templates::RegisterDocument(std::string path, Json document) {
  documents_[ResourcePath(path)] = std::move(document);
}

std::optional<Json> Templates::FindDocument(std::string_view path) const {
  if (auto it = documents_.find(path); it != documents_.end()) return it->second;
  if (content_root_.empty() || !IsSafeRelativePath(path)) return std::nullopt;
  std::filesystem::path file = content_root_ / "resources" / (std::string(path) + ".json");
  if (!std::filesystem::exists(file)) return std::nullopt;
  return ReadJsonFile(file);
}

bool Templates::Exists(std::string_view rawPath) const {
  const std::string path = ResourcePath(rawPath);
  return builders_.find(path) != builders_.end() || FindDocument(path).has_value();
}

GameObject* Templates::FromEntry(const Json& entry, GameObject* parent, std::string_view fallbackName) {
  engine_.HoldLifecycle();
  auto created = LoadObjects(engine_, Json::array({entry}), parent);
  GameObject* root = created.empty() ? nullptr : created.front();
  if (root != nullptr) {
    if (!entry.contains("name")) root->Name(std::string(fallbackName));
    root->Name(root->Name() + "(Clone)");
  }
  engine_.ReleaseLifecycle();
  return root;
}

GameObject* Templates::Instantiate(std::string_view rawPath, GameObject* parent) {
  const std::string normal = ResourcePath(rawPath);
  const std::string_view path = normal;
  std::string leaf(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  if (auto it = builders_.find(path); it != builders_.end()) {
    engine_.HoldLifecycle();
    GameObject* root = engine_.CreateObject(leaf, parent);
    it->second(*root);
    root->Name(root->Name() + "(Clone)");
    engine_.ReleaseLifecycle();
    return root;
  }
  std::optional<Json> document = FindDocument(path);
  if (!document || !document->is_object() || !document->contains("object")) {
    Report(LogLevel::Error, "no template at resource path '" + std::string(path) + "'");
    return nullptr;
  }
  return FromEntry((*document)["object"], parent, leaf);
}

GameObject* Templates::Clone(const GameObject& original, GameObject* parent) {
  Json entry = ObjectToDocument(original);
  glm::vec3 position = original.transform().Position();
  glm::quat rotation = original.transform().Rotation();
  engine_.HoldLifecycle();
  // Under a parent the copy keeps the original's local placement; at the top level its world one.
  auto created = LoadObjects(engine_, Json::array({entry}), parent);
  GameObject* root = created.empty() ? nullptr : created.front();
  if (root != nullptr) {
    root->Name(original.Name() + "(Clone)");
    if (parent == nullptr) {
      root->transform().Position(position);
      root->transform().Rotation(rotation);
      root->transform().LocalScale(original.transform().LossyScale());
    }
  }
  engine_.ReleaseLifecycle();
  return root;
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
  Engine* e = Engine::Current();
  return e ? e->Templates().Instantiate(path, parent) : nullptr;
}

}  // namespace engine
