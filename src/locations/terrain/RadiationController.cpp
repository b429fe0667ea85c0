/*
 * Decides once, at the begin step, whether the scene gets its radiation zone, and leaves the copy
 * to the engine without keeping a reference.
 */
#include "locations/terrain/RadiationController.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(RadiationController);

void RadiationController::Describe(engine::TypeDescription& t) {
  t.Field("radiationTemplate", &RadiationController::radiationTemplate);
  t.Names("radiationTemplate", engine::ResourceKind::Template);
}

void RadiationController::OnBegin() {
  const GameManager* manager = GameManager::Instance();
  // An empty path or a missing game manager counts the same as a lower difficulty: no zone.
  if (radiationTemplate.empty() || manager == nullptr || manager->difficulty != DifficultyType::Hard) return;
  engine().Templates().Instantiate(radiationTemplate);
}
