#pragma once
// The kit's one damage interface: everything a kit attack can hurt derives from it.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

class DamageManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The damage number shown; the base takes nothing.
  virtual int32_t ApplayDamage(int32_t damage, const glm::vec3& dirdamge, engine::GameObject* attacker);
  virtual void AddParticle(const glm::vec3& pos);
};
