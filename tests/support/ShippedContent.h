#pragma once
// Points a test's engine at the repository's content folder, where scenes, templates and
// resources are read from as the program reads them.
#include <filesystem>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"

namespace vorlane::testing {

inline std::filesystem::path UseShippedContent(engine::Engine& engine) {
  const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
  engine.Scenes().ContentRoot(content);
  // The resources' root is the templates' root too.
  engine.Module<engine::Resources>().ContentRoot(content);
  return content;
}

}  // namespace vorlane::testing
