/*
 * Hands the body between animation and physics: each switch sets the animator first, then passes
 * the call to the loader, skipping either one that is unset.
 */
#include "characters/Ragdoll/RagdollDie.h"

ENGINE_REGISTER(RagdollDie);

void RagdollDie::Describe(engine::TypeDescription& t) {
  t.Field("animator", &RagdollDie::animator);
  t.Field("loader", &RagdollDie::loader);
  t.Method("EnableRagdoll", &RagdollDie::EnableRagdoll);
  t.Method("DisableRagdoll", &RagdollDie::DisableRagdoll);
}

void RagdollDie::EnableRagdoll() {
  if (animator) animator->Enabled(false);
  if (loader) loader->EnableRagdoll();
}

void RagdollDie::DisableRagdoll() {
  if (animator) animator->Enabled(true);
  if (loader) loader->DisableRagdoll();
}
