/*
 * Switches on a generator's lights, smoke and animation through PowerUp, which is reached in two
 * ways: Repaired runs it for a repair and then enables the portal, while OpenDoorNoSound runs it
 * and hands the rest to RepairableMachine::MarkPowered.
 */
#include "locations/machines/GeneratorObject.h"

#include "characters/Hazards/PortalTrap.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "locations/machines/RepairableMachine.h"

ENGINE_REGISTER(GeneratorObject);

void GeneratorObject::Describe(engine::TypeDescription& t) {
  DoorObject::Describe(t);
  t.Field("SpotLight", &GeneratorObject::SpotLight);
  t.Field("PortalTrap", &GeneratorObject::PortalTrap);
  t.Field("Smoke", &GeneratorObject::Smoke);
  t.Field("GeneratorAnimator", &GeneratorObject::GeneratorAnimator);
}

void GeneratorObject::OnCreate() {
  CreateInteracting(kMachineIcon);
  // The smoke is stopped at creation, so it shows only after PowerUp has played it.
  for (const auto& smoke : Smoke) {
    if (auto* s = smoke.Get()) s->Stop();
  }
}

void GeneratorObject::ApplyIteraction() { RepairableMachine::Use(*this); }

void GeneratorObject::Repaired() {
  gameObject().Tag("DoorOpen");
  _isOpen = true;
  PowerUp();
  canInteract = false;
  // EnableTrap is called here and not in PowerUp, because OpenDoorNoSound shares PowerUp and must
  // leave the portal alone.
  if (auto* portal = PortalTrap.Get()) portal->EnableTrap();
  gameObject().Tag("DoorOpen");
}

void GeneratorObject::OpenDoorNoSound() {
  PowerUp();
  RepairableMachine::MarkPowered(*this);
}

void GeneratorObject::PowerUp() {
  for (const auto& light : SpotLight) {
    if (auto* l = light.Get()) l->intensity = kPoweredIntensity;
  }
  for (const auto& smoke : Smoke) {
    if (auto* s = smoke.Get()) s->Play();
  }
  if (auto* animator = GeneratorAnimator.Get()) animator->SetTrigger("Start");
}
