/*
 * Runs the short life of a severed part. OnCreate starts the bleeding routine and books the
 * component's own removal, OnFrame slows the spin until then, and OnRemove switches the object
 * off. Fill can prepare the body and collider lists beforehand.
 */
#include "characters/Dismemberment/DismembersPart.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(DismembersPart);

void DismembersPart::Describe(engine::TypeDescription& t) {
  t.Field("bloodPoint", &DismembersPart::bloodPoint);
  t.Field("rigidbodies", &DismembersPart::rigidbodies);
  t.Field("colliders", &DismembersPart::colliders);
  t.Field("componentsOnDeactive", &DismembersPart::componentsOnDeactive);
  t.Method("Fill", &DismembersPart::Fill);
}

void DismembersPart::OnCreate() {
  StartRoutine(Bleed());
  for (const auto& body : rigidbodies) {
    // Spinning starts without drag; OnFrame adds 0.8 per second, which makes about 8 by the
    // removal after 10 s.
    if (body) body->angularDrag = 0;
  }
  for (const auto& object : componentsOnDeactive) {
    if (object) object->SetActive(false);
  }
  engine::Remove(this, timeFade);
}

engine::Routine DismembersPart::Bleed() {
  if (!bloodPoint || !engine().Templates().Exists(kBloodTemplate)) co_return;
  for (int i = 0; i < countBlood; ++i) {
    co_await engine::WaitSeconds{0.5f};
    // The point may have gone during the wait, so it is tested again.
    if (!bloodPoint) co_return;
    const glm::vec3 at = bloodPoint->transform().Position();
    if (engine::GameObject* blood = engine().Templates().Instantiate(kBloodTemplate)) {
      // The blood takes the point's x and z but a fixed world height of 1, unrotated.
      blood->transform().SetPositionAndRotation({at.x, heightBlood, at.z}, glm::quat(1, 0, 0, 0));
      engine::Remove(blood, timeLifeBlood);
    }
    co_await engine::WaitSeconds{0.5f};
  }
}

void DismembersPart::OnFrame() {
  const float gain = engine().Time().DeltaTime() * kAngularDragGain;
  for (const auto& body : rigidbodies) {
    if (body) body->angularDrag += gain;
  }
}

void DismembersPart::OnRemove() {
  // The part disappears with its script; nothing to do when the whole copy is going anyway.
  if (gameObject().IsAlive()) gameObject().SetActive(false);
}

engine::Rigidbody* DismembersPart::GetMainRigidbody() const {
  // The first entry counts as the main body, so the list order decides which body
  // PartOfEnemy::Dismember pushes.
  return rigidbodies.empty() ? nullptr : rigidbodies.front().Get();
}

void DismembersPart::Fill() {
  rigidbodies.clear();
  colliders.clear();
  for (auto* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
    rigidbodies.emplace_back(body);
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true))
    colliders.emplace_back(collider);
}
