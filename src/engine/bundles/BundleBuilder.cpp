#include "engine/bundles/BundleBuilder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/bundles/BundleFile.h"
#include "engine/bundles/SceneValidation.h"

namespace engine {

BundleBuildResult BuildContentBundles(const std::filesystem::path& contentRoot,
                                      const std::filesystem::path& outputDir) {
  BundleBuildResult result;
  std::map<std::string, std::vector<BundleEntry>> bundles{{"scenes", {}}, {"terrain", {}}};
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(contentRoot / "scenes", ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec && ec != std::errc::no_such_file_or_directory) {
    result.error = (contentRoot / "scenes").string() + ": " + ec.message();
    return result;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      result.error = file.string() + ": cannot be read";
      return result;
    }
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
      result.error = file.string() + ": not valid JSON";
      return result;
    }
    if (std::string problem = ValidateSceneDocument(document); !problem.empty()) {
      result.error = file.string() + ": " + problem;
      return result;
    }
    std::string bundle = "scenes";
    if (auto b = document.find("bundle"); b != document.end()) {
      if (!b->is_string() || (*b != "scenes" && *b != "terrain" && *b != "none")) {
        result.error = file.string() + ": \"bundle\" must be \"scenes\", \"terrain\" or \"none\"";
        return result;
      }
      bundle = b->get<std::string>();
    }
    if (bundle == "none") continue;
    bundles[bundle].push_back(
        {BundleEntryKind::Scene, BundleFile::ScenePath(file.stem().string()), std::move(document)});
  }
  for (const auto& [name, entries] : bundles) {
    std::string error;
    if (!BundleFile::WriteFile(outputDir / name, entries, error)) {
      result.error = error;
      return result;
    }
    result.written.push_back(outputDir / name);
  }
  result.ok = true;
  return result;
}

}  // namespace engine
