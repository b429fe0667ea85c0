#pragma once
// The starter kit's character save on a kit character. So far its type and its key prefix.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class PlayerSave : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Appended to every record key, so differently set-up templates keep separate records.
  std::string Prefix;
};
