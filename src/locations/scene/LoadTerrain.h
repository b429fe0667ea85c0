#pragma once
// Puts the location's terrain under its object at creation: the terrain comes from the
// downloaded terrain bundle (GameManager.AssetBundleTerrain), not from the scene. Without the
// bundle it only logs where the bundle would be.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class LoadTerrain : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  std::string assetBundleName = "terrain";  // only for the log line
  std::string assetName;                    // the terrain's template in the bundle
};
