// The packing of the shipped content as the build runs it: each bundle scene, read back from its
// bundle, finds there every template its objects place and every resource a field of their
// components names, by the game's own type descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleFile.h"
#include "engine/resources/Resources.h"
#include "support/PlatformTempFolder.h"

namespace {

// Builds the content bundles into a temporary folder, reads two of them back and sorts the entries
// of each by kind into scenes, templates and resource names. A fresh walk per scene then goes down
// through objects, their component and override fields and their children, and steps into a
// template the first time it is met. Names that can't be found are gathered as text, so one run
// lists all the gaps of a scene instead of stopping at the first. Template keys and lookups both
// pass through ResourcePath and have to stay in step.
struct Bundle {
  std::map<std::string, engine::Json> scenes;
  std::map<std::string, engine::Json> templates;
  std::set<std::string> resources;
};

// Keeps only a reference, so the bundle must outlive the walk. The results and the set of walked
// templates build up over calls, which is why each scene gets its own walk.
class BundleWalk {
 public:
  explicit BundleWalk(const Bundle& bundle) : bundle_(bundle) {}

  // Takes both shapes of document, a list under "objects" or a single entry under "object"; one
  // with neither adds nothing.
  void Document(const engine::Json& document, const std::string& where) {
    if (auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
      for (const auto& o : *objects) Entry(o, where);
    }
    if (auto object = document.find("object"); object != document.end()) Entry(*object, where);
  }

  std::vector<std::string> missing;
  size_t named = 0;

 private:
  void Entry(const engine::Json& entry, const std::string& where) {
    if (!entry.is_object()) return;
    for (const char* list : {"components", "overrides"}) {
      auto found = entry.find(list);
      if (found == entry.end() || !found->is_array()) continue;
      for (const auto& c : *found) {
        // An entry in "components" gives its component's name under "type", one in "overrides"
        // under "component".
        const char* key = std::string_view(list) == "components" ? "type" : "component";
        if (c.is_object() && c.contains(key) && c.contains("fields"))
          Fields(c[key].get<std::string>(), c["fields"], where);
      }
    }
    if (auto path = entry.find("template"); path != entry.end() && path->is_string()) Template(*path, where);
    if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
      for (const auto& child : *children) Entry(child, where);
    }
  }

  void Fields(const std::string& type, const engine::Json& fields, const std::string& where) {
    const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
    // A type the registry doesn't know is passed over, not reported as missing.
    if (info == nullptr || !fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const engine::FieldInfo* field = info->description.FindField(it.key());
      if (field == nullptr || !field->resources) continue;
      engine::ResourceUses uses;
      field->resources(it.value(), uses);
      for (const auto& use : uses) {
        if (use.path.empty()) continue;
        // Counted before the lookup, so missing names count too, while templates placed through an
        // entry's "template" key do not.
        ++named;
        if (use.kind == engine::ResourceKind::Template) {
          Template(use.path, where);
          continue;
        }
        bool packed = false;
        // One kind can be stored under several suffixes, and a single match is enough.
        for (std::string_view suffix : engine::Resources::Suffixes(use.kind))
          packed =
              packed || bundle_.resources.count(engine::ResourcePath(use.path) + std::string(suffix)) != 0;
        if (!packed) missing.push_back(where + ": " + type + "." + it.key() + ": " + use.path);
      }
    }
  }

  void Template(const std::string& raw, const std::string& where) {
    const std::string path = engine::ResourcePath(raw);
    auto found = bundle_.templates.find(path);
    if (found == bundle_.templates.end()) {
      missing.push_back(where + ": template " + path);
      return;
    }
    // Marked before going down, so templates that name each other end the walk: A leads to B, B
    // back to A, and the second A returns here.
    if (!walked_.insert(path).second) return;
    Document(found->second, where + " > " + path);
  }

  const Bundle& bundle_;
  std::set<std::string> walked_;
};

TEST(BundlePackTest, every_bundle_scene_finds_what_its_objects_name_in_its_own_bundle) {
  platform::fakes::PlatformTempFolder temp;
  const auto built =
      engine::BuildContentBundles(std::filesystem::path(VORLANE_SOURCE_DIR) / "content", temp.Path());
  ASSERT_TRUE(built.ok) << built.error;
  size_t scenes = 0, named = 0;
  for (const char* name : {"scenes", "terrain"}) {
    std::string error;
    auto entries = engine::BundleFile::ReadFile(temp / name, error);
    ASSERT_TRUE(entries) << error;
    // Made anew for each bundle, so a resource found only in the other one still counts as
    // missing.
    Bundle bundle;
    for (const auto& e : *entries) {
      if (e.kind == engine::BundleEntryKind::Scene) bundle.scenes[e.name] = e.document;
      else if (e.kind == engine::BundleEntryKind::Template)
        bundle.templates[engine::ResourcePath(e.name)] = e.document;
      else bundle.resources.insert(e.name);
    }
    for (const auto& [scene, document] : bundle.scenes) {
      BundleWalk walk(bundle);
      walk.Document(document, scene);
      EXPECT_TRUE(walk.missing.empty())
          << name << " bundle lacks:\n  " << ::testing::PrintToString(walk.missing);
      named += walk.named;
      ++scenes;
    }
  }
  // A walk that met nothing would also have nothing missing; these floors keep the test from
  // passing on empty bundles.
  EXPECT_GT(scenes, 5u);
  EXPECT_GT(named, 50u) << "the shipped scenes name sprites, clips, animators and templates in their fields";
}

}  // namespace
