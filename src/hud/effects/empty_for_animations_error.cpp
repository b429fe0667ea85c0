#include "hud/effects/empty_for_animations_error.h"

#include "engine/TypeRegistry.h"

void empty_for_animations_error::Describe(engine::TypeDescription& t) {
  t.Method("OnStepFootLeftSquat", &empty_for_animations_error::OnStepFootLeftSquat);
  t.Method("OnStepFootRightSquat", &empty_for_animations_error::OnStepFootRightSquat);
}

ENGINE_REGISTER(empty_for_animations_error);
