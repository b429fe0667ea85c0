#pragma once
// Loads the first scene of a named asset bundle from the data folder's "AssetBundles" when
// placed in a scene, then unloads the bundle keeping what was made from it.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class LoadScene : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;

  std::string assetBundleName;
  // Only written to the log.
  std::string sceneName;
  std::string tempPath;

 private:
  engine::Routine loadScene(std::string path, std::string sceneName);
};
