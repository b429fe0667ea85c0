/*
 * Keeps the current camera follower in an engine slot keyed by its type, and places its object at
 * a position plus an offset when asked.
 */
#include "starterkit/FollowTarget.h"

#include <typeindex>

#include "engine/Engine.h"

ENGINE_REGISTER(FollowTarget);

void FollowTarget::Describe(engine::TypeDescription& t) {
  t.Field("target", &FollowTarget::target);
  t.Field("offset", &FollowTarget::offset);
}

// Null when no engine is current, so callers have to check the result.
FollowTarget* FollowTarget::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<FollowTarget*>(e->InstanceOf(std::type_index(typeid(FollowTarget)))) : nullptr;
}

void FollowTarget::OnCreate() { engine().SetInstance(std::type_index(typeid(FollowTarget)), this); }

void FollowTarget::LookAt(const glm::vec3& position) { transform().Position(position + offset); }
