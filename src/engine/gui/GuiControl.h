#pragma once
// One control drawn in an immediate-mode pass, as recorded.
#include <cstdint>
#include <string>

#include "engine/ui/Rect.h"

namespace engine {

enum class GuiControlKind { Box, Label, Button, TextField, Toggle, Texture, Group, ScrollView };

struct GuiControl {
  GuiControlKind kind = GuiControlKind::Box;
  Rect rect;     // on screen, from the top-left corner, y downwards
  Rect clipped;  // the part inside the groups and scroll views around it
  std::string style;
  std::string skin;
  std::string text;  // the caption, the field's text, or the texture's name
  int32_t depth = 0;
  int32_t ordinal = 0;  // among the controls of its kind in the pass
  bool enabled = true;
  bool value = false;  // a toggle's state after this pass, or whether a button was pressed

  bool Visible() const { return clipped.width > 0 && clipped.height > 0; }
};

}  // namespace engine
