#pragma once
// Fills a fresh kit character's bag with its starter items (worn at once when they can be).
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class CharacterStarterItem : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  bool Active = true;
  std::vector<int32_t> StarterItem;

  void Setting();
};
