#pragma once
// Creates the chosen kit player character at its own position, offline or over the network,
// loads its saved record and decides whether it gets its starter items.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

class CharacterSpawner : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Null when refused: no template, or a player root already in the scene.
  engine::GameObject* Spawn(const std::string& CharacterSlected);
};
