/*
 * Collects the cables once in OnCreate, then leaves an endless routine to put sparks on them at
 * random. The routine starts only with a filled list, and it relies on that when it draws an
 * index. Each spark gets its own DeleteOnTime, so the routine keeps no track of it.
 */
#include "locations/machines/BreakWiringInLocation.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "hud/effects/DeleteOnTime.h"
#include "platform/Services.h"

ENGINE_REGISTER(BreakWiringInLocation);

void BreakWiringInLocation::Describe(engine::TypeDescription& t) {
  t.Field("minTimeCreateNewBlink", &BreakWiringInLocation::minTimeCreateNewBlink);
  t.Field("maxTimeCreateNewBlink", &BreakWiringInLocation::maxTimeCreateNewBlink);
  t.Field("minTimeBlink", &BreakWiringInLocation::minTimeBlink);
  t.Field("maxTimeBlink", &BreakWiringInLocation::maxTimeBlink);
  t.Field("roomNameContains", &BreakWiringInLocation::roomNameContains);
  t.Field("cableNameContains", &BreakWiringInLocation::cableNameContains);
  t.Field("lightningWiringTemplate", &BreakWiringInLocation::lightningWiringTemplate);
  t.Names("lightningWiringTemplate", engine::ResourceKind::Template);
}

void BreakWiringInLocation::OnCreate() {
  for (engine::GameObject* room : gameObject().Children()) {
    // A case-sensitive search anywhere in the name: with the default "room", "Bathroom" matches
    // and "Room 1" does not.
    if (room->Name().find(roomNameContains) == std::string::npos) continue;
    for (engine::GameObject* cable : room->Children()) {
      if (cable->Name().find(cableNameContains) == std::string::npos) continue;
      // An angle of 90 is taken; 180 itself and 270 are left out.
      if (cable->transform().LocalEulerAngles().y < kTurnedLimit) cables.emplace_back(cable);
    }
  }
  if (cables.empty()) {
    platform::Current().Log().Info("Cables were not found");
    return;
  }
  StartRoutine(Sparks());
}

engine::Routine BreakWiringInLocation::Sparks() {
  platform::Random& random = platform::Current().Random();
  while (true) {
    const auto pick = random.Range(0, static_cast<int32_t>(cables.size()));
    engine::GameObject* cable = cables[static_cast<size_t>(pick)].Get();
    // A cable destroyed since OnCreate gives no spark this round, but the wait below still
    // follows.
    if (engine::GameObject* spark =
            cable != nullptr ? engine::Instantiate(lightningWiringTemplate, cable) : nullptr) {
      // The spark is the cable's child, so a zero local position puts it at the cable's own
      // origin.
      spark->transform().LocalPosition({0, 0, 0});
      spark->AddComponent<DeleteOnTime>()->StartDelete(random.Range(minTimeBlink, maxTimeBlink));
    }
    // Needed on every round, also one without a spark: without this wait the loop would never hand
    // control back.
    co_await engine::WaitSeconds{random.Range(minTimeCreateNewBlink, maxTimeCreateNewBlink)};
  }
}
