/*
 * Tosses its body once at the start, then leaves the rest to a routine that waits out the fuse,
 * creates the damage object and removes the bomb.
 */
#include "starterkit/character/skills/ThrowBombSkill.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(ThrowBombSkill);

void ThrowBombSkill::Describe(engine::TypeDescription& t) {
  t.Field("Dulation", &ThrowBombSkill::Dulation);
  t.Field("DamageSkill", &ThrowBombSkill::DamageSkill);
  t.Names("DamageSkill", engine::ResourceKind::Template);
  t.Field("Force", &ThrowBombSkill::Force);
}

void ThrowBombSkill::OnBegin() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
    // One vector serves as both push and spin, so Force scales the two together.
    const glm::vec3 toss = (transform().Forward() + transform().Up()) * Force;
    body->AddForce(toss);
    body->AddTorque(toss);
  }
  StartRoutine(countdown());
}

engine::Routine ThrowBombSkill::countdown() {
  // The position is read after the wait, so the damage object appears where the bomb has ended up.
  co_await engine::WaitSeconds{Dulation};
  if (!DamageSkill.empty())
    engine().Templates().Instantiate(DamageSkill, transform().Position(), glm::quat(1, 0, 0, 0), nullptr);
  engine().Remove(&gameObject());
}
