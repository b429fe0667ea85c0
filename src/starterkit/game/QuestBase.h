#pragma once
// A kit quest. So far the step that hears the kit's messages ("zombie1killed"); the base hears
// nothing.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class QuestBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  virtual void ActioneMessage(const std::string& message);
};
