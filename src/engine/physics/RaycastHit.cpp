/*
 * Finds the object a hit belongs to through its collider, or null without one.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider != nullptr ? &collider->gameObject() : nullptr; }

}  // namespace engine
