/*
 * Draws one index into Materials on each activation and sets that material on the chosen
 * renderers, so an enemy switched off and on again may change its skin.
 */
#include "characters/Dismemberment/RandomEnemyMaterial.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "platform/Services.h"

ENGINE_REGISTER(RandomEnemyMaterial);

void RandomEnemyMaterial::Describe(engine::TypeDescription& t) {
  t.Field("Materials", &RandomEnemyMaterial::Materials);
  t.Field("Render", &RandomEnemyMaterial::Render);
  t.Field("RenderParent", &RandomEnemyMaterial::RenderParent);
}

void RandomEnemyMaterial::OnActivate() {
  if (Materials.empty() || !platform::Installed()) return;
  if (!RenderParent && !Render) return;
  auto& random = platform::Current().Random();
  // With three materials the draw is asked for between 0 and 3. The check below drops an index of
  // 3, and also a negative one, which the cast turns into a huge value.
  const auto index = static_cast<size_t>(random.Range(0, static_cast<int32_t>(Materials.size())));
  if (index >= Materials.size()) return;
  const engine::MaterialPtr& chosen = Materials[index];
  if (RenderParent) {
    for (auto* mesh : RenderParent->GetComponentsInChildren<engine::SkinnedMeshRenderer>())
      mesh->material(chosen);
  } else {
    Render->material(chosen);
  }
}
