#pragma once
// The kit's floating text over a hit or a pickup. So far its text.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class FloatingText : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::string Text;
};
