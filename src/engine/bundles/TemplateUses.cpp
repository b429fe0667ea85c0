/*
 * Gathers the templates and resources that documents depend on, by following placements and
 * resource fields depth first. Collect walks a document, Walk handles each entry, and both
 * template placements and template-valued fields lead to Visit, which loads the file and calls
 * Collect again on its content. An entry is appended only after everything it depends on, so
 * entries_ runs from dependencies to dependents. Repeated Collect calls share done_, so a template
 * or resource used by several documents is stored once. The first failure stops the walk and stays
 * in error_.
 */
#include "engine/bundles/TemplateUses.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/bundles/SceneValidation.h"
#include "engine/resources/DocumentText.h"
#include "engine/resources/Resources.h"

namespace engine {

// Keeps the first message only. The place is left out when empty, which is how faults of a whole
// file are reported.
bool TemplateUses::Fail(const std::string& file, const std::string& where, const std::string& what) {
  if (error_.empty()) error_ = file + ": " + (where.empty() ? "" : where + ": ") + what;
  return false;
}

// Also runs recursively from Visit. A document or entry of an unexpected shape is skipped rather
// than refused, as judging the shape is left to the validation.
bool TemplateUses::Collect(const Json& document, const std::string& file) {
  if (!document.is_object()) return true;
  if (auto objects = document.find("objects"); objects != document.end() && objects->is_array()) {
    for (size_t i = 0; i < objects->size(); ++i) {
      if (!Walk((*objects)[i], file, "objects[" + std::to_string(i) + "]")) return false;
    }
  }
  if (auto object = document.find("object"); object != document.end()) return Walk(*object, file, "object");
  return true;
}

bool TemplateUses::Walk(const Json& entry, const std::string& file, const std::string& where) {
  if (!entry.is_object()) return true;
  if (auto components = entry.find("components"); components != entry.end() && components->is_array()) {
    for (size_t i = 0; i < components->size(); ++i) {
      const Json& c = (*components)[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string() || !c.contains("fields")) continue;
      if (!Fields(c["type"].get<std::string>(), c["fields"], file,
                  where + ".components[" + std::to_string(i) + "]"))
        return false;
    }
  }
  if (auto overrides = entry.find("overrides"); overrides != entry.end() && overrides->is_array()) {
    for (size_t i = 0; i < overrides->size(); ++i) {
      const Json& o = (*overrides)[i];
      if (!o.is_object() || !o.contains("component") || !o["component"].is_string() || !o.contains("fields"))
        continue;
      if (!Fields(o["component"].get<std::string>(), o["fields"], file,
                  where + ".overrides[" + std::to_string(i) + "]"))
        return false;
    }
  }
  // An instance ends here without looking at children. Its overrides had to be read above this
  // return, or the resources they name would be missed.
  if (auto path = entry.find("template"); path != entry.end() && path->is_string())
    return Visit(ResourcePath(path->get<std::string>()), file, where);
  if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
    for (size_t i = 0; i < children->size(); ++i) {
      if (!Walk((*children)[i], file, where + ".children[" + std::to_string(i) + "]")) return false;
    }
  }
  return true;
}

bool TemplateUses::Fields(const std::string& type, const Json& fields, const std::string& file,
                          const std::string& where) {
  // The registered description tells which fields name resources; the JSON alone can't, since a
  // path looks like any other string.
  const TypeInfo* info = TypeRegistry::Global().Find(type);
  if (info == nullptr || !fields.is_object()) return true;
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const FieldInfo* field = info->description.FindField(it.key());
    if (field == nullptr || !field->resources) continue;
    ResourceUses uses;
    field->resources(it.value(), uses);
    for (const ResourceUse& use : uses) {
      if (use.path.empty()) continue;  // an empty path names nothing
      if (!AddResource(use, file, where + ": " + type + "." + it.key())) return false;
    }
  }
  return true;
}

// Tries the suffixes of the kind in order and takes the first file that opens, so their order
// decides when several files share a path. A template has its own route, because its content must
// be searched too.
bool TemplateUses::AddResource(const ResourceUse& use, const std::string& file, const std::string& where) {
  const std::string path = ResourcePath(use.path);
  if (use.kind == ResourceKind::Template) return Visit(path, file, where);
  if (!IsSafeRelativePath(path)) return Fail(file, where, "a resource must be named by a resource path");
  for (std::string_view suffix : Resources::Suffixes(use.kind)) {
    const std::string name = path + std::string(suffix);
    // Names in done_ carry the suffix for resources, while Visit stores templates under the bare
    // path.
    if (done_.count(name) != 0) return true;
    std::ifstream in(resources_ / name, std::ios::binary);
    if (!in) continue;
    std::stringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    Json document;
    if (suffix.ends_with(".json")) {
      // Parsing with exceptions turned off gives a discarded value on bad input, which is tested
      // next.
      document = Json::parse(bytes, nullptr, false);
      if (document.is_discarded()) return Fail((resources_ / name).string(), "", "not valid JSON");
    } else {
      // Kept as text when it is UTF-8, else as hexadecimal digits.
      Json text = bytes;
      bool utf8 = true;
      // Dumping serves only as a UTF-8 test: the JSON library throws type_error when a string
      // holds invalid UTF-8.
      try {
        (void)text.dump();
      } catch (const Json::type_error&) {
        utf8 = false;
      }
      if (utf8) {
        document = Json{{"text", bytes}};
      } else {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(bytes.size() * 2);
        // The bytes must be unsigned: a negative char would shift to a negative index. Each byte
        // gives two digits, high half first, so 0xAF becomes "af".
        for (unsigned char b : bytes) {
          hex.push_back(kDigits[b >> 4]);
          hex.push_back(kDigits[b & 15]);
        }
        document = Json{{"hex", hex}};
      }
    }
    done_.insert(name);
    entries_.push_back({BundleEntryKind::Resource, name, std::move(document)});
    return true;
  }
  // Indexed by the numeric value of the kind, so the order must match ResourceKind, and a new kind
  // needs a name here.
  static constexpr const char* kKinds[] = {"template", "text", "sprite", "clip", "animator definition",
                                           "mixer"};
  return Fail(
      file, where,
      std::string("no ") + kKinds[static_cast<size_t>(use.kind)] + " at resource path '" + use.path + "'");
}

// Loads a template, then what it depends on, then records it. The cycle test looks at visiting_,
// the chain of templates now being loaded, and not at done_, which receives a path only on
// completion.
bool TemplateUses::Visit(const std::string& path, const std::string& file, const std::string& where) {
  if (auto cycle = std::find(visiting_.begin(), visiting_.end(), path); cycle != visiting_.end()) {
    std::string chain;
    // The chain starts at the repeated template, not at the outermost one. With x, a and b in
    // progress and b placing a, it reads "a -> b -> a".
    for (auto it = cycle; it != visiting_.end(); ++it) chain += *it + " -> ";
    return Fail(file, where, "the template '" + path + "' would place itself (" + chain + path + ")");
  }
  // Two templates may both place a third; the second use ends here and isn't a cycle.
  if (done_.count(path) != 0) return true;
  if (!IsSafeRelativePath(path)) return Fail(file, where, "\"template\" must name a resource path");
  const std::filesystem::path template_file = resources_ / (path + ".json");
  std::ifstream in(template_file, std::ios::binary);
  if (!in) return Fail(file, where, "no template at resource path '" + path + "'");
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<Json> parsed = ParseDocument(text.str(), why);
  if (!parsed) return Fail(template_file.string(), "", why);
  Json document = std::move(*parsed);
  // Validated before its content is followed, so a fault is reported against the template's own
  // file and not the one that places it.
  if (std::string problem = ValidateTemplateDocument(document); !problem.empty())
    return Fail(template_file.string(), "", problem);
  visiting_.push_back(path);
  const bool ok = Collect(document, template_file.string());
  // Popped on failure as well, so the stack matches the calls still in progress.
  visiting_.pop_back();
  if (!ok) return false;
  // Recorded after Collect has returned, which puts everything this template uses ahead of it in
  // entries_.
  done_.insert(path);
  entries_.push_back({BundleEntryKind::Template, path, std::move(document)});
  return true;
}

}  // namespace engine
