#pragma once
// The raiders' march on the home base, counted down while the player is at home: 10800 s from
// the stamp the world map's raider marker stored, one second a frame at most. When it runs out
// three raiders appear; should the player then die, the raid succeeds (loot taken, the shelter
// breached and redrawn, the story at 60) and, once the player is revived, the raid report shows.
// Without a march pending the manager removes itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "platform/time/DateTime.h"

class LocationRaiderManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  static constexpr std::int32_t kMarchSeconds = 10800;
  static constexpr const char* kStampKey = "RaideriesIsComming";

  void OnBegin() override;
  void OnFrame() override;
  // A copy of the raider template at each of the first three points, under this object.
  void SpawnRaiders();

  std::string RaiderTemplate;
  std::int32_t RaiderFloatSeconds = 0;
  platform::DateTime currentDate;
  std::vector<engine::Ref<engine::GameObject>> raiders;
  std::vector<engine::Ref<engine::GameObject>> SpawnPoints;
  float tmpTimer = 0;
  bool waitingForRaiders = true;
  bool raidCompleted = false;

 private:
  void RaidSucceeded();
};
