#pragma once
// A room's flags as older scenes carry them; nothing reads them.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class RoomController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<bool> flags{false, false};
};
