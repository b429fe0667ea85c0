/*
 * Registers the light type and describes its fields by name; no lighting is computed here.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Describe(TypeDescription& t) {
  t.Field("type", &Light::type);
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
  t.Field("range", &Light::range);
  t.Field("spotAngle", &Light::spotAngle);
  t.Field("shadows", &Light::shadows);
}
ENGINE_REGISTER(Light);

}  // namespace engine
