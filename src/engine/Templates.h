#pragma once
// Object templates by resource path ("Enemy/Zombie", or "Enemy\Zombie"): built in code, given as
// documents, found by a source (the loaded asset bundles), or read from
// <content>/resources/<path>.json, in that order. Copies are named after the template plus
// "(Clone)"; a scene document's template instances keep the plain name.
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/SourcedDocument.h"

namespace engine {

class Engine;
class GameObject;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  using DocumentSource = std::function<std::optional<SourcedDocument>(std::string_view path)>;

  explicit Templates(Engine& engine) : engine_(engine) {}

  void Register(const std::string& path, Builder builder);
  // A document with the template's object under "object".
  void RegisterDocument(const std::string& path, Json document);
  void AddSource(DocumentSource source);
  void ContentRoot(std::filesystem::path root);
  const std::filesystem::path& ContentRoot() const { return content_root_; }
  bool Exists(std::string_view path) const;

  // Null (and a log line) when no template has this path.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
  // The same placed at a world position and rotation before its OnCreate runs.
  GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent);
  // The copy a scene document places: the template's own name, no "(Clone)". Null, with the
  // reason in `error`, for an unknown path or a template that would end up placing itself (then
  // `placesItself`, when given, is set).
  GameObject* Place(std::string_view path, GameObject* parent, std::string& error,
                    bool* placesItself = nullptr);
  // Copies `original` with its children and described fields; see Engine::Instantiate. Under a
  // parent the copy takes the original's local placement, at the top level its world placement.
  GameObject* Clone(const GameObject& original, GameObject* parent);

 private:
  std::optional<SourcedDocument> FindDocument(std::string_view path) const;
  GameObject* Make(std::string_view path, GameObject* parent, std::string_view suffix, std::string& error,
                   bool* placesItself = nullptr);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, Json, std::less<>> documents_;
  std::vector<DocumentSource> sources_;
  std::filesystem::path content_root_;
  // Files are read once; a scene may place the same template many times.
  mutable std::map<std::string, SourcedDocument, std::less<>> files_;
  // The templates being placed right now, outermost first, to refuse a cycle.
  std::vector<std::string> placing_;
};

// On the current engine.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

// Reads a JSON file of the content; nothing when it is missing, and nothing with a content error
// (ReportContentError) when it cannot be read, is not valid JSON or nests too deep (ParseDocument).
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
// Resource paths may use "\" between folders ("Enemy\Zombie"); this gives the "/" form.
std::string ResourcePath(std::string_view path);
// A relative resource path that cannot leave its folder ("a/b", not "../a" or "/a").
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
