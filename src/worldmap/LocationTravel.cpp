/*
 * Starts a trip on foot to the configured location by writing difficulty and transport into the
 * game manager and then loading the scene.
 */
#include "worldmap/LocationTravel.h"

#include "engine/Engine.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"
#include "worldmap/EnterCurrentLocation.h"

ENGINE_REGISTER(LocationTravel);

void LocationTravel::Describe(engine::TypeDescription& t) {
  t.Field("location", &LocationTravel::location);
  t.Field("difficulty", &LocationTravel::difficulty);
  t.Method("Travel", &LocationTravel::Travel);
}

void LocationTravel::Travel() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || location.empty()) {
    platform::Current().Log().Warning("LocationTravel: no GameManager or no location to travel to");
    return;
  }
  game->difficulty = difficulty;
  game->travelTransport = Transport::None;
  // Runs before the load; its answer is ignored, because the trip goes ahead whether or not the
  // home was robbed.
  EnterCurrentLocation::Enter(location);
  game->LoadScene(location);
}
