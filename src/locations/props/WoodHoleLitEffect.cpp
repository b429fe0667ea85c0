/*
 * Switches six optional glow objects together; both public methods go through Show, which does
 * nothing while the enabled flag is false.
 */
#include "locations/props/WoodHoleLitEffect.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(WoodHoleLitEffect);

void WoodHoleLitEffect::Describe(engine::TypeDescription& t) {
  t.Field("enabled", &WoodHoleLitEffect::enabled);
  t.Field("woodHoleLitEffect1", &WoodHoleLitEffect::woodHoleLitEffect1);
  t.Field("woodHoleLitEffect2", &WoodHoleLitEffect::woodHoleLitEffect2);
  t.Field("woodHoleLitEffect3", &WoodHoleLitEffect::woodHoleLitEffect3);
  t.Field("woodHoleLitEffect4", &WoodHoleLitEffect::woodHoleLitEffect4);
  t.Field("woodHoleLitEffect5", &WoodHoleLitEffect::woodHoleLitEffect5);
  t.Field("woodHoleLitEffect6", &WoodHoleLitEffect::woodHoleLitEffect6);
  // These names are what a binding has to use to reach the two methods.
  t.Method("StartWoodHoleLitEffect", &WoodHoleLitEffect::StartWoodHoleLitEffect);
  t.Method("StopWoodHoleLitEffect", &WoodHoleLitEffect::StopWoodHoleLitEffect);
}

void WoodHoleLitEffect::Show(bool shown) const {
  // The flag gates switching off as well: cleared while the glow is on, it makes
  // StopWoodHoleLitEffect leave the objects as they are.
  if (!enabled) return;
  // The list holds pointers to the members, so no Ref is copied, and an unset one is skipped.
  for (const engine::Ref<engine::GameObject>* effect :
       {&woodHoleLitEffect1, &woodHoleLitEffect2, &woodHoleLitEffect3, &woodHoleLitEffect4,
        &woodHoleLitEffect5, &woodHoleLitEffect6})
    if (*effect) (*effect)->SetActive(shown);
}

void WoodHoleLitEffect::StartWoodHoleLitEffect() { Show(true); }

void WoodHoleLitEffect::StopWoodHoleLitEffect() { Show(false); }
