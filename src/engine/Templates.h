#pragma once
// Object templates by resource path ("Enemy/Zombie", or "Enemy\Zombie"): built in code, given as
// documents, or read from <content>/resources/<path>.json. Copies are named after the template plus
// "(Clone)".
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class Engine;
class GameObject;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  explicit Templates(Engine& engine) : engine_(engine) {}

  void Register(std::string path, Builder builder);
  // A document with the template's object under "object".
  void RegisterDocument(std::string path, Json document);
  void ContentRoot(std::filesystem::path root) { content_root_ = std::move(root); }
  const std::filesystem::path& ContentRoot() const { return content_root_; }
  bool Exists(std::string_view path) const;

  // Null (and a log line) when no template has this path.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  // Copies `original` with its children and described fields; see Engine::Instantiate. Under a
  // parent the copy takes the original's local placement, at the top level its world placement.
  GameObject* Clone(const GameObject& original, GameObject* parent);

 private:
  std::optional<Json> FindDocument(std::string_view path) const;
  GameObject* FromEntry(const Json& entry, GameObject* parent, std::string_view fallbackName);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, Json, std::less<>> documents_;
  std::filesystem::path content_root_;
};

// On the current engine.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

// Reads a JSON file; nothing (and a log line) when it is missing or not valid JSON.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// Resource paths may use "\" between folders ("Enemy\Zombie"); this gives the "/" form.
std::string ResourcePath(std::string_view path);
// A relative resource path that cannot leave its folder ("a/b", not "../a" or "/a").
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
