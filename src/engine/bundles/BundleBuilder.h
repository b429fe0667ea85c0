#pragma once
// Packs the content's scene documents into the game's bundles: every <content>/scenes/*.json
// goes into the bundle its "bundle" member names ("scenes" when absent, "terrain", or "none"
// for scenes that only ship built in). Both "scenes" and "terrain" are always written, empty
// or not. Documents are checked first; the first broken one stops the packing.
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
