#pragma once
// Bundle bytes with one entry's document swapped for any text, its checksum made to match, for
// documents no JSON writer would produce (nested far too deep) inside an otherwise sound bundle.
//
//   std::string bytes = ReadBytes(data / "AssetBundles/scenes");
//   bytes = vorlane::testing::WithDocument(bytes, "scenes/Locations.json", deep);
#include <string>
#include <string_view>

namespace vorlane::testing {

// The bundle with the document of the entry named `entry` replaced; empty when the bytes hold
// no such entry or are no bundle.
std::string WithDocument(std::string_view bundle, std::string_view entry, std::string_view document);

// A scene document whose objects nest `levels` deep, one child each, as text.
std::string NestedScene(int levels);

}  // namespace vorlane::testing
