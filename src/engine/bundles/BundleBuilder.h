#pragma once
// Packs the content into the game's bundles: every <content>/scenes/*.json goes into the bundle
// its "bundle" member names ("scenes" when absent, "terrain", or "none" for scenes that only ship
// built in), and every terrain template <content>/terrain/<name>.json into "terrain" under its
// name. Each bundle also carries the templates (<content>/resources/<path>.json) its documents
// place, and those they place, and the resources the fields of their components name (see
// TemplateUses). Both "scenes" and "terrain" are always written, empty or not.
// Documents are checked first; the first broken one, a template that is missing or places
// itself, or a named resource without a file, stops the packing.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct BundleBuildResult {
  bool ok = false;
  std::string error;  // "<file>: <reason>"
  std::vector<std::filesystem::path> written;
};

BundleBuildResult BuildContentBundles(const std::filesystem::path& contentRoot,
                                      const std::filesystem::path& outputDir);

}  // namespace engine
