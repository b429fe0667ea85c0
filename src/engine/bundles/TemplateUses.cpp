#include "engine/bundles/TemplateUses.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Templates.h"
#include "engine/bundles/SceneValidation.h"
#include "engine/resources/DocumentText.h"

namespace engine {

bool TemplateUses::Fail(const std::string& file, const std::string& where, const std::string& what) {
  if (error_.empty()) error_ = file + ": " + (where.empty() ? "" : where + ": ") + what;
  return false;
}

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
  if (auto path = entry.find("template"); path != entry.end() && path->is_string())
    return Visit(ResourcePath(path->get<std::string>()), file, where);
  if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
    for (size_t i = 0; i < children->size(); ++i) {
      if (!Walk((*children)[i], file, where + ".children[" + std::to_string(i) + "]")) return false;
    }
  }
  return true;
}

bool TemplateUses::Visit(const std::string& path, const std::string& file, const std::string& where) {
  if (auto cycle = std::find(visiting_.begin(), visiting_.end(), path); cycle != visiting_.end()) {
    std::string chain;
    for (auto it = cycle; it != visiting_.end(); ++it) chain += *it + " -> ";
    return Fail(file, where, "the template '" + path + "' would place itself (" + chain + path + ")");
  }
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
  if (std::string problem = ValidateTemplateDocument(document); !problem.empty())
    return Fail(template_file.string(), "", problem);
  visiting_.push_back(path);
  const bool ok = Collect(document, template_file.string());
  visiting_.pop_back();
  if (!ok) return false;
  done_.insert(path);
  entries_.push_back({BundleEntryKind::Template, path, std::move(document)});
  return true;
}

}  // namespace engine
