#pragma once
// What a bundle must carry: the templates its documents place, read from the content's template
// files, with every template those place in turn (each taken once, after the templates it
// places), and every resource a field of their components names, as the type descriptions
// declare it (sprites, clips, animator definitions, mixers, texts, and templates named by a
// field, inside arrays and records too). A field of a type the registry does not know names
// nothing.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/bundles/BundleFile.h"
#include "engine/resources/ResourceKind.h"

namespace engine {

class TemplateUses {
 public:
  // `resources` is the folder of the template files (<content>/resources).
  explicit TemplateUses(std::filesystem::path resources) : resources_(std::move(resources)) {}

  // Adds what a scene ("objects") or template ("object") document places. False, with Error()
  // naming the file and the entry, for a path without a template file, a broken template or a
  // template that would end up placing itself.
  bool Collect(const Json& document, const std::string& file);

  const std::vector<BundleEntry>& Entries() const { return entries_; }
  const std::string& Error() const { return error_; }

 private:
  bool Walk(const Json& entry, const std::string& file, const std::string& where);
  bool Fields(const std::string& type, const Json& fields, const std::string& file, const std::string& where);
  bool Visit(const std::string& path, const std::string& file, const std::string& where);
  bool AddResource(const ResourceUse& use, const std::string& file, const std::string& where);
  bool Fail(const std::string& file, const std::string& where, const std::string& what);

  std::filesystem::path resources_;
  std::vector<BundleEntry> entries_;
  std::set<std::string> done_;
  std::vector<std::string> visiting_;
  std::string error_;
};

}  // namespace engine
