#pragma once
#include <string>

#include "engine/Json.h"

namespace engine {

// A scene or template document and where it came from ("content/scenes/Yard.json",
// "bundle 'scenes': scenes/Yard.json"), so that load errors can name the file.
struct SourcedDocument {
  Json document;
  std::string origin;
};

}  // namespace engine
