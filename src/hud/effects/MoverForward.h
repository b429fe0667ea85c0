#pragma once
// A receiver kept for scene bindings; it does nothing.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class MoverForward : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}
};
