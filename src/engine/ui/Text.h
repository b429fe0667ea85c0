#pragma once
// A text of the user interface. Its preferred size comes from the engine's text metric, wrapped
// at its rectangle's width.
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  static void Describe(TypeDescription& t);

  std::string text;
  int32_t fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;

  float PreferredWidth() const;
  float PreferredHeight() const;
};

}  // namespace engine
