#pragma once
// The starter kit's character save on a kit character. So far its type, its key prefix and a
// load that finds no record.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class PlayerSave : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Whether a saved record was read onto the character.
  bool Load();

  // Appended to every record key, so differently set-up templates keep separate records.
  std::string Prefix;
};
