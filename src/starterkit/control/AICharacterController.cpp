/*
 * Registers the component and describes its target under the name "ObjectTarget".
 */
#include "starterkit/control/AICharacterController.h"

#include "engine/TypeRegistry.h"

void AICharacterController::Describe(engine::TypeDescription& t) {
  t.Field("ObjectTarget", &AICharacterController::ObjectTarget);
}

ENGINE_REGISTER(AICharacterController);
