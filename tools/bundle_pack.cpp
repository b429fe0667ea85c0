// Packs the content's scenes and terrain templates, with the templates they place, into the
// "scenes" and "terrain" bundles:
//   bundle_pack <content folder> <output folder>
// Exits with 1, naming the file and the reason, when a document is broken.
#include <cstdio>
#include <filesystem>

#include "engine/bundles/BundleBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bundle_pack <content folder> <output folder>\n");
    return 2;
  }
  engine::BundleBuildResult result = engine::BuildContentBundles(argv[1], argv[2]);
  if (!result.ok) {
    std::fprintf(stderr, "bundle_pack: %s\n", result.error.c_str());
    return 1;
  }
  for (const auto& file : result.written) std::printf("bundle_pack: wrote %s\n", file.string().c_str());
  return 0;
}
