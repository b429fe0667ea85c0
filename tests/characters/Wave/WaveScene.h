/*
 * Puts together a small world in which a wave can be released and its zombies inspected. The
 * constructor registers the zombie template and the blueprints, MakeWave adds the points, the
 * parent and the control, and after some frames Zombies() finds the released zombies under that
 * parent. The parent field links the two: it stays null until MakeWave has run with a parent
 * requested. Stored flags and arrival stamps are written before MakeWave, so that the control
 * finds them when it starts. Building and Touch then supply the parts and contacts that the
 * zombies fight with.
 */
#pragma once
// The home base's wave in code: the fight fixture with "MonsterControl" and its four points
// around the origin, "ZombiesWaveParent", a wave zombie template built as the content's, and
// built parts whose "Destructible" volumes the zombies touch.
#include <memory>
#include <string>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Enemies/InheritorCharController.h"
#include "characters/EnemyAudioController.h"
#include "characters/Wave/AdditionalControllerZombieWave.h"
#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Templates.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/building/BuiltParts.h"

namespace vorlane::testing {

inline constexpr const char* kWaveZombieTemplate = "Test/WaveZombie";

// The defaults describe a scene in which a wave can come. A test that wants a broken scene takes
// away one piece, such as a point, the parent or the templates, and leaves the rest intact.
struct WaveSettings {
  int points = 4;
  bool parent = true;
  std::vector<std::string> templates{kWaveZombieTemplate};
  int count = 6;
  std::vector<glm::vec3> additional;
};

class WaveScene : public EnemyFight {
 protected:
  WaveScene() {
    // The builder runs for each zombie created from the template, so what a zombie consists of and
    // the numbers it starts with are set here.
    engine.Templates().Register(kWaveZombieTemplate, [](engine::GameObject& root) {
      root.Tag("Enemy");
      root.AddComponent<engine::NavAgent>()->radius = 0.4f;
      root.AddComponent<engine::Animator>()->ControllerPath("Enemies/Zombie");
      root.AddComponent<EnemyAudioController>();
      root.AddComponent<AdditionalControllerZombieWave>()->MovingSpeed = 1.8f;
      auto* character = root.AddComponent<InheritorCharController>();
      // The blow tests count down from this 100, for instance to 95 after one blow at a wall;
      // changing it breaks their expected values.
      character->StartHealth = 100;
      character->HitDamage = 10;
      character->LocalizationNameKey = "Zombie";
      root.AddComponent<ResourceController>();
    });
    AddBlueprint("Wall_Wood", true);
    AddBlueprint("Stakes_Wood", true);
    // Not ruinable, unlike the two above; the wall tests rely on it to show a part that takes
    // blows without wear.
    AddBlueprint("Fence_Stone", false);
  }

  // The controller at point `own` (its creation draws the point).
  ZombieWaveControl* MakeWave(int own = 0, const WaveSettings& settings = WaveSettings{}) {
    // The order matters: points two indices apart face each other across the origin, 0 with 2 and
    // 1 with 3, and the march is expected to lead from one to the other.
    const glm::vec3 at[4] = {{30, 0, 0}, {0, 0, 30}, {-30, 0, 0}, {0, 0, -30}};
    std::vector<engine::Ref<engine::GameObject>> points;
    for (int i = 0; i < settings.points; ++i) {
      engine::GameObject* point = engine.CreateObject("WavePoint" + std::to_string(i));
      point->transform().Position(at[i % 4]);
      points.emplace_back(point);
    }
    if (settings.parent) parent = engine.CreateObject(std::string(ZombieWaveControl::kParentName));
    engine::GameObject* object = engine.CreateObject(std::string(ZombieWaveControl::kObjectName));
    // Kept inactive while the fields are filled, because activating the object is what starts the
    // control. Active from the beginning, it would start without points or templates.
    object->SetActive(false);
    auto* control = object->AddComponent<ZombieWaveControl>();
    control->spawnerPoints = points;
    control->TypeOfEnemies = settings.templates;
    control->countZombiesForSpawn = settings.count;
    control->additionalVectors = settings.additional;
    // Queued before the activation below, which draws the starting point. This makes the random
    // choice come out as `own`.
    services.Random().QueueInt(own);
    object->SetActive(true);
    return control;
  }

  // Arrival in `seconds`, stamped as the map stamps it.
  static void StampArrivalIn(platform::Services& s, int seconds) {
    const platform::DateTime now = s.Clock().LocalNow();
    const platform::TickSpan second(platform::DateTime::kTicksPerSecond);
    // The two stamps always lie one day apart. For 60 seconds the approach began 86340 s ago and
    // the arrival is 60 s ahead.
    GameManager::WriteTimestamp(HordeApproach::kBeganKey,
                                now - second * (HordeApproach::kTwentyFourHours - seconds));
    GameManager::WriteTimestamp(HordeApproach::kArrivalKey, now + second * seconds);
  }

  std::vector<AdditionalControllerZombieWave*> Zombies() const {
    std::vector<AdditionalControllerZombieWave*> zombies;
    // No parent means an empty list, which the tests for broken scenes count on. The list is built
    // anew on each call and holds plain pointers, so fetch it again once zombies may have been
    // removed.
    if (!parent) return zombies;
    for (engine::GameObject* child : parent->Children()) {
      if (auto* mover = child->GetComponent<AdditionalControllerZombieWave>()) zombies.push_back(mover);
    }
    return zombies;
  }

  void AddBlueprint(const std::string& name, bool ruinable) { AddBuildingBlueprint(*db, name, ruinable); }
  // A built part, its "Destructible" volume named as the scene names stakes and traps.
  BuildingController* Building(const std::string& blueprint, const glm::vec3& at, float durability = 150,
                               const std::string& volume = "Volume") {
    return BuiltPart(engine, blueprint, at, durability, volume);
  }
  static engine::Contact Touch(BuildingController* building) { return TouchPart(building); }

  engine::Ref<engine::GameObject> parent;
};

}  // namespace vorlane::testing
