#include "engine/physics/Rigidbody.h"

namespace engine {

void Rigidbody::Describe(TypeDescription& t) {
  t.Field("mass", &Rigidbody::mass);
  t.Field("drag", &Rigidbody::drag);
  t.Field("angularDrag", &Rigidbody::angularDrag);
  t.Field("useGravity", &Rigidbody::useGravity);
  t.Field("isKinematic", &Rigidbody::isKinematic);
  t.Field("freezeRotation", &Rigidbody::freezeRotation);
}

ENGINE_REGISTER(Rigidbody);

}  // namespace engine
