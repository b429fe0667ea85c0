#pragma once
// The floating texts over characters: damage ("-8"), healing ("+ 5"). The pooled text widgets
// of the HUD are not built yet; until they are, every request is kept in order (the HUD will
// show them), so what a fight put on screen can be read back.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

class FloatingTextController {
 public:
  struct Request {
    std::string text;
    engine::Ref<engine::GameObject> location;
  };

  static void CreateFloatingText(const std::string& text, engine::Transform* location);
  // Every text asked for under the installed services, oldest first.
  static std::vector<Request>& Requests();
};
