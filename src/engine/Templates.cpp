/*
 * Turns resource paths into live objects. Place and both Instantiate overloads end in Make, which
 * prefers a registered builder and otherwise builds from the document FindDocument returns. Clone
 * uses no path: it writes an existing object out as a document and loads that back. The engine's
 * lifecycle is held while an object is built, named and positioned, and each hold must be matched
 * by one release.
 */
#include "engine/Templates.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Document.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/DocumentText.h"
#include "engine/resources/FileRead.h"

namespace engine {

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
  FileRead read = ReadFile(file, kMaxContentFileBytes);
  if (!read) {
    if (!read.missing) ReportContentError(file, "cannot be read: " + read.error);
    return std::nullopt;
  }
  std::string why;
  std::optional<Json> document = ParseDocument(*read.bytes, why);
  if (!document) ReportContentError(file, why);
  return document;
}

// Checks the path one folder at a time. Backslashes are refused here, so callers pass paths
// through ResourcePath first.
bool IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The `<=` matters for a trailing slash: for "a/" the second pass starts at 2, the size, and
  // finds an empty part, so the path is refused. For "a" the start becomes 2, past the size of 1,
  // and the loop ends.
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

void Templates::Register(const std::string& path, Builder builder) {
  // Keyed by the "/" form because Make and Exists look paths up in that form. Registering a path
  // again replaces its builder.
  builders_[ResourcePath(path)] = std::move(builder);
}

void Templates::RegisterDocument(const std::string& path, Json document) {
  documents_[ResourcePath(path)] = std::move(document);
}

void Templates::AddSource(DocumentSource source) { sources_.push_back(std::move(source)); }

void Templates::ContentRoot(std::filesystem::path root) {
  content_root_ = std::move(root);
  // The cache is keyed by resource path alone, so entries read under the old root would otherwise
  // answer for the new one.
  files_.clear();
}

// Expects the "/" form. Registered documents win over sources, and sources are asked in the order
// they were added until one answers.
std::optional<SourcedDocument> Templates::FindDocument(std::string_view path) const {
  if (auto it = documents_.find(path); it != documents_.end())
    return SourcedDocument{it->second, "template '" + std::string(path) + "'"};
  for (const auto& source : sources_) {
    if (auto found = source(path)) return found;
  }
  // Only from here on does the path become part of a file name, so only here must it stay inside
  // the resources folder.
  if (content_root_.empty() || !IsSafeRelativePath(path)) return std::nullopt;
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  std::filesystem::path file = content_root_ / "resources" / (std::string(path) + ".json");
  // With an error code the check does not throw; a failed lookup counts as no file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::optional<Json> document = ReadJsonFile(file);
  if (!document) return std::nullopt;
  // Only a successful read is cached, so a file that was missing or broken is tried again at the
  // next request.
  return files_[std::string(path)] = SourcedDocument{std::move(*document), file.string()};
}

// May read and parse the file, leaving it cached for a later placement. It does not look for
// "object", so Make can still fail on a path that exists.
bool Templates::Exists(std::string_view rawPath) const {
  const std::string path = ResourcePath(rawPath);
  return builders_.find(path) != builders_.end() || FindDocument(path).has_value();
}

GameObject* Templates::Place(std::string_view path, GameObject* parent, std::string& error,
                             bool* placesItself) {
  return Make(path, parent, "", error, placesItself);
}

GameObject* Templates::Make(std::string_view rawPath, GameObject* parent, std::string_view suffix,
                            std::string& error, bool* placesItself) {
  const std::string path = ResourcePath(rawPath);
  // A path still being placed further up the call stack means a cycle, which would recurse without
  // end.
  if (std::find(placing_.begin(), placing_.end(), path) != placing_.end()) {
    std::string chain;
    // Starts at the repeated path, leaving out outer templates that are not in the loop: with
    // Yard, A and B being placed, asking for A gives "A -> B -> A".
    for (auto it = std::find(placing_.begin(), placing_.end(), path); it != placing_.end(); ++it)
      chain += *it + " -> ";
    error = "the template '" + path + "' would place itself (" + chain + path + ")";
    if (placesItself != nullptr) *placesItself = true;
    return nullptr;
  }
  const size_t slash = path.rfind('/');
  const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  auto builder = builders_.find(path);
  std::optional<SourcedDocument> found;
  if (builder == builders_.end()) {
    found = FindDocument(path);
    if (!found) {
      error = "no template at resource path '" + path + "'";
      return nullptr;
    }
    if (!found->document.is_object() || !found->document.contains("object")) {
      error = found->origin + " holds no \"object\"";
      return nullptr;
    }
  }
  // The failure returns above come before the push and the hold, so both are undone exactly once
  // below.
  placing_.push_back(path);
  engine_.HoldLifecycle();
  GameObject* root = nullptr;
  if (builder != builders_.end()) {
    root = engine_.CreateObject(leaf, parent);
    builder->second(*root);
  } else {
    const Json& entry = found->document["object"];
    root = LoadObject(engine_, entry, parent, found->origin, "object");
    // The last part of the path, "Zombie" for "Enemy/Zombie", is used only when the entry gives
    // neither a name nor a template of its own.
    if (root != nullptr && !(entry.is_object() && entry.contains("name")) && !entry.contains("template"))
      root->Name(leaf);
  }
  // Named before the release: OnCreate may read the name.
  if (root != nullptr) root->Name(root->Name() + std::string(suffix));
  engine_.ReleaseLifecycle();
  // Popped after the release, so templates placed by code that the release runs are still checked
  // against this one.
  placing_.pop_back();
  if (root == nullptr) error = found ? found->origin + ": the template's object could not be made" : "";
  return root;
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  std::string error;
  GameObject* root = Make(path, parent, "(Clone)", error);
  if (root == nullptr) Report(LogLevel::Error, error);
  return root;
}

GameObject* Templates::Instantiate(std::string_view path, const glm::vec3& position,
                                   const glm::quat& rotation, GameObject* parent) {
  // This outer hold spans Make's own hold and release, so the lifecycle waits until the position
  // and rotation are set.
  engine_.HoldLifecycle();
  GameObject* root = Instantiate(path, parent);
  if (root != nullptr) root->transform().SetPositionAndRotation(position, rotation);
  engine_.ReleaseLifecycle();
  return root;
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
    // The suffix is added to the current name, so a copy of "Zombie(Clone)" is called
    // "Zombie(Clone)(Clone)".
    root->Name(original.Name() + "(Clone)");
    // The document carries local values, which mean something else without the parent: an original
    // at local x 1 under an unrotated, unscaled parent at x 5 must land at 6, not 1.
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
  // Without a current engine the result is null and nothing is logged.
  return e ? e->Templates().Instantiate(path, parent) : nullptr;
}

}  // namespace engine
