#pragma once
// The cover over a hidden room of the bunker: the bunker door's opening plays its animation and
// takes it away.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class HiddenRoom : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Starts the object's animation; the cover goes at the end of the frame.
  void OpenRoom();
};
