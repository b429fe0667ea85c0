#pragma once
// What the rooms of one building share: one flag per room (true while its roof is shown) and the
// objects hidden while the player is in any of its rooms (an upper part of the building).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
}

class RoofCondition : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<bool> flags;
  std::vector<engine::Ref<engine::GameObject>> roomCollection;
};
