/*
 * Registers the shared flags and objects by name; RoofController reads and changes them.
 */
#include "locations/roofs/RoofCondition.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(RoofCondition);

void RoofCondition::Describe(engine::TypeDescription& t) {
  t.Field("flags", &RoofCondition::flags);
  t.Field("roomCollection", &RoofCondition::roomCollection);
}
