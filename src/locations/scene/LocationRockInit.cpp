/*
 * Chooses between two exit layouts once, at creation, from the game manager's difficulty.
 */
#include "locations/scene/LocationRockInit.h"

#include "engine/Engine.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationRockInit);

namespace {
// An unset reference is skipped, so a scene may fill in just some of the three objects.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void LocationRockInit::Describe(engine::TypeDescription& t) {
  t.Field("Rocks", &LocationRockInit::Rocks);
  t.Field("ExitLocation", &LocationRockInit::ExitLocation);
  t.Field("ExitLocationLarge", &LocationRockInit::ExitLocationLarge);
}

void LocationRockInit::OnCreate() {
  GameManager* game = GameManager::Instance();
  // With no game manager, all three objects keep the state the scene gave them.
  if (game == nullptr) return;
  if (game->difficulty == DifficultyType::Hard) {
    Show(ExitLocationLarge, true);
    Show(ExitLocation, false);
    return;
  }
  Show(Rocks, false);
  Show(ExitLocation, true);
  Show(ExitLocationLarge, false);
}
