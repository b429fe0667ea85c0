/*
 * Reads the scene and terrain documents, checks them and writes the two bundles. Each document
 * passes validation and then TemplateUses::Collect, which gathers what it places for the bundle it
 * belongs to; only after the last document are those gathered entries appended and the files
 * written. A broken document therefore stops the build before anything reaches the output folder.
 * Each failure returns at once with `error` filled and `ok` still false.
 */
#include "engine/bundles/BundleBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/SceneValidation.h"
#include "engine/bundles/TemplateUses.h"
#include "engine/resources/DocumentText.h"

namespace engine {

namespace {

// The .json files of a folder, sorted; a missing folder has none.
bool JsonFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files,
               std::string& error) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // A missing folder counts as empty, while another error, such as denied access, fails the build.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    error = folder.string() + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified; sorting gives the entries, and the first error reported, a
  // stable order.
  std::sort(files.begin(), files.end());
  return true;
}

std::optional<Json> ReadDocument(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // One check after reading is enough for a file that did not open, as the stream stays failed.
  if (!in) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::string why;
  std::optional<Json> document = ParseDocument(text.str(), why);
  if (!document) error = file.string() + ": " + why;
  return document;
}

}  // namespace

BundleBuildResult BuildContentBundles(const std::filesystem::path& contentRoot,
                                      const std::filesystem::path& outputDir) {
  BundleBuildResult result;
  // Both keys exist from the start, so each bundle is written even with no documents, and the at()
  // lookups below find their collector.
  std::map<std::string, std::vector<BundleEntry>> bundles{{"scenes", {}}, {"terrain", {}}};
  std::map<std::string, TemplateUses> uses;
  for (const auto& [name, entries] : bundles) uses.emplace(name, TemplateUses(contentRoot / "resources"));
  // Built-in scenes place templates too: they are checked, though nothing is packed for them.
  TemplateUses built_in(contentRoot / "resources");
  std::vector<std::filesystem::path> files;
  if (!JsonFiles(contentRoot / "scenes", files, result.error)) return result;
  for (const auto& file : files) {
    auto read = ReadDocument(file, result.error);
    if (!read) return result;
    Json document = std::move(*read);
    if (std::string problem = ValidateSceneDocument(document); !problem.empty()) {
      result.error = file.string() + ": " + problem;
      return result;
    }
    std::string bundle = "scenes";
    if (auto b = document.find("bundle"); b != document.end()) {
      // Limiting the values here keeps `bundles[bundle]` further down from creating a third
      // bundle.
      if (!b->is_string() || (*b != "scenes" && *b != "terrain" && *b != "none")) {
        result.error = file.string() + ": \"bundle\" must be \"scenes\", \"terrain\" or \"none\"";
        return result;
      }
      bundle = b->get<std::string>();
    }
    // Must run before the document is moved into its entry. A "none" scene is collected too, so a
    // missing template in it still fails the build.
    TemplateUses& placed = bundle == "none" ? built_in : uses.at(bundle);
    if (!placed.Collect(document, file.string())) {
      result.error = placed.Error();
      return result;
    }
    if (bundle == "none") continue;
    bundles[bundle].push_back(
        {BundleEntryKind::Scene, BundleFile::ScenePath(file.stem().string()), std::move(document)});
  }
  std::vector<std::filesystem::path> terrains;
  if (!JsonFiles(contentRoot / "terrain", terrains, result.error)) return result;
  for (const auto& file : terrains) {
    auto read = ReadDocument(file, result.error);
    if (!read) return result;
    if (std::string problem = ValidateTemplateDocument(*read); !problem.empty()) {
      result.error = file.string() + ": " + problem;
      return result;
    }
    if (!uses.at("terrain").Collect(*read, file.string())) {
      result.error = uses.at("terrain").Error();
      return result;
    }
    // Named by the bare file stem: terrain/Hill.json becomes "Hill", without folder or ending.
    bundles["terrain"].push_back({BundleEntryKind::Template, file.stem().string(), std::move(*read)});
  }
  for (auto& [name, entries] : bundles) {
    for (const auto& t : uses.at(name).Entries()) {
      // A terrain template is found by its name, a placed one by its path: one entry per name.
      for (const auto& e : entries) {
        // With terrain/Hill.json packed as "Hill", a placed template whose path is also "Hill"
        // would be a second entry of that name, and a lookup returns just the first.
        if (e.kind == BundleEntryKind::Template && e.name == t.name) {
          result.error = (contentRoot / "terrain" / (t.name + ".json")).string() +
                         ": the name is also the path of a template placed in the bundle";
          return result;
        }
      }
      entries.push_back(t);
    }
    std::string error;
    if (!BundleFile::WriteFile(outputDir / name, entries, error)) {
      result.error = error;
      return result;
    }
    // Grows as files are written, so when the second bundle fails it still lists the first.
    result.written.push_back(outputDir / name);
  }
  result.ok = true;
  return result;
}

}  // namespace engine
