#pragma once
// The cloud snapshot: every preference the gateway tracks plus the building file, as one text.
// Text form: the record as XML (root DataPlayerPerfs with timeOfSave, buildingData, listSting,
// listFloat and listInt; each list holds <Pair><Key/><Value/></Pair> in list order, floats in
// the round-trip form), UTF-8, one zlib stream at level 9, standard Base64.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SaveToCloud {

// "Perfs" as the snapshot's users know it.
class DataPlayerPerfs {
 public:
  int32_t timeOfSave = 0;
  std::string buildingData;
  std::vector<std::pair<std::string, std::string>> listSting;
  std::vector<std::pair<std::string, float>> listFloat;
  std::vector<std::pair<std::string, int32_t>> listInt;

  // Captured from the live store through the gateway's key lists.
  static DataPlayerPerfs CreateCurrentState();
  // True on the world map; elsewhere once the scene's location saver has restored its state.
  static bool IsLocationLoaded();
  // True once the player's inventory has been loaded in this scene.
  static bool IsInventoryLoaded();
  std::string SerializeToXML() const;
  // Nothing for empty, undecodable or unparsable text (with one log line).
  static std::optional<DataPlayerPerfs> CreateFromXML(std::string_view text);
  // Replaces every preference and the building file; false (with a log line) on an error, and
  // what was written before it stays.
  bool RewritePlayerPerfs() const;

  // The record as XML text, before compression.
  std::string ToXml() const;
  static std::optional<DataPlayerPerfs> FromXml(std::string_view xml, std::string& error);
};

}  // namespace SaveToCloud
