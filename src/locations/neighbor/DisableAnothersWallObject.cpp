/*
 * Registers ShowDestroyedModel by name so that an animation can call it; the object is only
 * deactivated, so it can be activated again.
 */
#include "locations/neighbor/DisableAnothersWallObject.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(DisableAnothersWallObject);

void DisableAnothersWallObject::Describe(engine::TypeDescription& t) {
  t.Method("ShowDestroyedModel", &DisableAnothersWallObject::ShowDestroyedModel);
}

void DisableAnothersWallObject::ShowDestroyedModel() { gameObject().SetActive(false); }
