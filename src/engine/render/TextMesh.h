#pragma once
// A text standing in the world (a countdown over a map marker, a label over a head): its text,
// size and colour, placed by its object. Headless it keeps what it is told.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Component {
 public:
  static void Describe(TypeDescription& t);

  std::string text;
  int32_t fontSize = 0;  // 0: the font's own size
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  glm::vec4 color{1, 1, 1, 1};
};

}  // namespace engine
