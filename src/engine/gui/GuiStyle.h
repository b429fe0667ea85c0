#pragma once
// How one kind of immediate-mode control looks: recorded by name with its font size and
// alignment; the front end draws with the rest.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace engine {

struct GuiStyle {
  std::string name;
  int32_t fontSize = 0;   // 0: the skin's default
  int32_t alignment = 0;  // as TextAnchor
  glm::vec4 textColor{1, 1, 1, 1};
  bool wordWrap = false;
};

}  // namespace engine
