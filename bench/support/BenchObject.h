#pragma once
// A usable object that never runs out, so every run works the same location.
#include "locations/InteractionObject.h"

namespace bench {

class BenchObject : public InteractionObject {
 public:
  void ApplyIteraction() override {}
};

}  // namespace bench
