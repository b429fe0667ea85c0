// The home base played from its scene file through Detour, physics and the animators: the
// stored arrival of the horde comes, the wave marches from the east point across the base,
// wrecks stakes and walls (durability down and saved) and hurts itself at them, the defence
// turrets inside the east wall shoot it, and the last death ends the wave; a night brings a
// visitor to the first door.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/objects/BuildingController.h"
#include "characters/Enemies/InheritorCharController.h"
#include "characters/NightGuests/AdditionalControllerNightGuests.h"
#include "characters/NightGuests/NightGuestsControl.h"
#include "characters/Turrets/TurretController.h"
#include "characters/Turrets/TurretDefenseController.h"
#include "characters/Wave/AdditionalControllerZombieWave.h"
#include "characters/Wave/HordeApproach.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;
using Wave = ZombieWaveControl::StateOfWave;

// The fixture plays the home scene at 30 frames a second, and its tests share one way of setting
// up the base. The constructor only places the GameManager; each test calls Load itself, so that
// stored preferences can be written before the scene comes up. Load fills `wave` and `parts`,
// which the helpers and tests then rely on. Wear is followed on two sides: SomeWorn looks at the
// live items of the parts, SavedLowest at the file the game writes. Zombies reads the scene afresh
// at every call, so its result shows both the coming and the end of a wave.
class TestHomeSceneTest : public EngineFixture {
 protected:
  // Frame limits below are written as 30 times seconds: 30 * 22 stands for 22 seconds of play.
  static constexpr float kFrame = 1.0f / 30;
  // The durability every part starts with. The file text in Load spells the same value out as 21,
  // and the two must change together: with a higher number here and 21 in the file, SavedLowest
  // would report wear before any blow fell.
  static constexpr float kWear = 21;

  TestHomeSceneTest() {
    UseShippedContent(engine);
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    // Loading the scene comes later, in Load, and `manager` must still point to a living object
    // afterwards.
    engine.KeepAcrossScenes(*kept);
  }

  // Loads the home; the wave comes from the east point. Every part is paired with a saved item
  // of a ruinable blueprint, as the base's building pairs them.
  void Load() {
    // The ASSERT macros return from the function they stand in, so they need a void method and
    // could not be used in the constructor. A failure leaves Load, not the test that called it.
    ASSERT_TRUE(engine.Scenes().LoadScene("TestHome"));
    wave = ZombieWaveControl::Find();
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->spawnerPoints.size(), 4u);
    // Fixes the point of arrival, so that the test can measure the zombies' distance from one
    // known place.
    wave->currentPos = wave->spawnerPoints[0];
    std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> ruinable;
    // The first ruinable blueprint serves for every part. If there is none, the pointer stays null
    // and the assertion below stops before its name is read.
    for (const auto& blueprint : Velkin::Pallimor::InventoryManager::GetBuildingBlueprints()) {
      if (blueprint->isCanBeRuined) {
        ruinable = blueprint;
        break;
      }
    }
    ASSERT_TRUE(ruinable != nullptr);
    // The saved text grows in the same loop that makes the live items, so each part has the same
    // blueprint name, unique name, cell and durability in memory and on file.
    std::string file =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection>\n  <BuildingItems>\n";
    int cell = 0;
    for (BuildingController* part : engine::FindObjectsOfType<BuildingController>(true)) {
      part->buildingItem = std::make_shared<BuildingItem>();
      part->buildingItem->blueprintName = ruinable->name();
      part->buildingItem->uniqueName = part->gameObject().Name();
      // Counts 0, 1, 2 and so on. All parts share the position Left and, in the file, cellJ 0, so
      // this number alone gives each its own place.
      part->buildingItem->cellI = cell++;
      part->buildingItem->position = Cell::Positions::Left;
      part->buildingItem->durability = kWear;
      file += "    <BuildingItem><blueprintName>" + ruinable->name() + "</blueprintName><uniqueName>" +
              part->gameObject().Name() + "</uniqueName><cellI>" + std::to_string(part->buildingItem->cellI) +
              "</cellI><cellJ>0</cellJ><rotateAngle>0</rotateAngle><position>Left</position><durability>21" +
              "</durability></BuildingItem>\n";
      parts.push_back(part);
    }
    file += "  </BuildingItems>\n</BuildingCollection>";
    // Written before the first frame after loading is played, so play starts only when the live
    // items and the saved ones agree.
    ASSERT_TRUE(platform::Current().Files().WriteText(BuildingCollection::kFileName, file));
    Frames(1, kFrame);
  }

  // Gives an empty list both when the parent object does not exist and when none of its children
  // carries the wave's mover. The tests use this for "not yet come" as well as for "all gone".
  std::vector<AdditionalControllerZombieWave*> Zombies() const {
    std::vector<AdditionalControllerZombieWave*> zombies;
    engine::GameObject* parent = engine::GameObject::Find(ZombieWaveControl::kParentName);
    if (parent == nullptr) return zombies;
    for (engine::GameObject* child : parent->Children()) {
      if (auto* mover = child->GetComponent<AdditionalControllerZombieWave>()) zombies.push_back(mover);
    }
    return zombies;
  }
  // Matches by a piece of the object's name, so "East" covers every part whose name contains it.
  // The comparison is strict: a part still at 21 does not count as worn. Needs Load to have given
  // each part its item.
  bool SomeWorn(const std::string& kind) const {
    return std::any_of(parts.begin(), parts.end(), [&](BuildingController* part) {
      return part->gameObject().Name().find(kind) != std::string::npos &&
             part->buildingItem->durability < kWear;
    });
  }
  // Loads the collection anew at each call, so it sees what has been saved and not what the parts
  // hold in memory. The search starts at kWear: an empty or untouched collection gives 21, and the
  // result is never higher.
  float SavedLowest() const {
    float lowest = kWear;
    for (const auto& item : BuildingCollection::Load().buildingItems)
      lowest = std::min(lowest, item->durability);
    return lowest;
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  ZombieWaveControl* wave = nullptr;
  std::vector<BuildingController*> parts;
};

TEST_F(TestHomeSceneTest,
       the_stored_arrival_brings_the_wave_which_wrecks_stakes_and_walls_until_the_last_death) {
  const platform::TickSpan second(platform::DateTime::kTicksPerSecond);
  const platform::DateTime now = services.Get().Clock().LocalNow();
  // The two timestamps span 86400 seconds, one day: it began 86380 seconds ago and 20 are left.
  // Both are taken from the same `now` of the test clock, and both must be stored before Load.
  GameManager::WriteTimestamp(HordeApproach::kBeganKey, now - second * (86400 - 20));
  GameManager::WriteTimestamp(HordeApproach::kArrivalKey, now + second * 20);
  PlayerPrefsX::SetBool(ZombieWaveControl::kFirstExitKey, false);
  Load();
  ASSERT_TRUE(wave->firstGameExcept);
  EXPECT_TRUE(Zombies().empty());

  // 22 seconds allow two more than the stored 20.
  ASSERT_TRUE(FramesUntil([&] { return !Zombies().empty(); }, 30 * 22, kFrame)) << "the arrival";
  EXPECT_EQ(wave->state, Wave::Began);
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  // Gathered once, right at the arrival, so the later checks speak of the same six even after some
  // have fallen.
  const std::vector<AdditionalControllerZombieWave*> zombies = Zombies();
  ASSERT_EQ(zombies.size(), 6u);
  for (AdditionalControllerZombieWave* zombie : zombies) {
    // The centre is the east point that Load chose as spawnerPoints[0]; another index there would
    // break this check.
    EXPECT_LE(engine::math::Distance(zombie->transform().Position(), {30, 0, 0}), 7.1f);
  }

  ASSERT_TRUE(FramesUntil([&] { return SomeWorn("Stakes") || SomeWorn("East"); }, 30 * 90, kFrame))
      << "the march reaches the base's east side";
  // No frame runs between the wait above and this line, so the wear has to be on file in the same
  // frame in which the live item lost durability.
  EXPECT_LT(SavedLowest(), kWear) << "the wear is saved";
  ASSERT_TRUE(FramesUntil(
      [&] {
        return std::any_of(zombies.begin(), zombies.end(), [](AdditionalControllerZombieWave* zombie) {
          return zombie->gameObject().GetComponent<InheritorCharController>()->Health() < 100;
        });
      },
      30 * 5, kFrame))
      << "each blow costs the zombie";

  // The two defence turrets listed the wave when it began and shoot what comes within their reach.
  const std::vector<TurretDefenseController*> turrets = engine::FindObjectsOfType<TurretDefenseController>();
  ASSERT_EQ(turrets.size(), 2u);
  for (TurretDefenseController* turret : turrets) {
    EXPECT_TRUE(turret->zombyWaveCheck);
    for (AdditionalControllerZombieWave* zombie : zombies) {
      EXPECT_TRUE(std::find(turret->targets.begin(), turret->targets.end(), &zombie->gameObject()) !=
                  turret->targets.end())
          << turret->gameObject().Name() << " lists every zombie of the wave";
    }
  }
  TurretDefenseController* shooter = nullptr;
  // The wait also picks the turret: the condition stores it in `shooter`, the later one if both
  // shoot. It asks for a targetController too, which the checks below dereference before another
  // frame can change it.
  ASSERT_TRUE(FramesUntil(
      [&] {
        for (TurretDefenseController* turret : turrets) {
          if (turret->isShooting && turret->targetController) shooter = turret;
        }
        return shooter != nullptr;
      },
      30 * 60, kFrame))
      << "the defence turrets shoot";
  EXPECT_TRUE(shooter->StateAnimator->GetBool("Attack"));
  EXPECT_LT(shooter->targetController->Health(), 100);
  EXPECT_TRUE(shooter->currentTarget->GetComponent<AdditionalControllerZombieWave>() != nullptr);
  // The hostile turret stands far from the player: it holds its fire.
  const std::vector<TurretController*> hostile = engine::FindObjectsOfType<TurretController>();
  ASSERT_EQ(hostile.size(), 1u);
  EXPECT_FALSE(hostile.front()->isShooting);

  // The player's blows finish the wave; the bodies sink and go.
  for (AdditionalControllerZombieWave* zombie : Zombies()) {
    // The list is fetched anew, since the turrets may have felled some by now. 1000 is far above
    // the 100 health that a zombie starts with.
    zombie->gameObject().GetComponent<InheritorCharController>()->TakeDamage(1000, DamageType::Hit);
  }
  EXPECT_EQ(wave->state, Wave::Began) << "the bodies lie";
  ASSERT_TRUE(FramesUntil([&] { return Zombies().empty(); }, 30 * 45, kFrame));
  // The state is read one frame after the last body is gone, which gives the wave controller an
  // update in which to see it.
  Frames(1, kFrame);
  EXPECT_EQ(wave->state, Wave::Approaching);
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
}

TEST_F(TestHomeSceneTest, a_night_that_brings_a_visitor_sends_it_to_the_first_door) {
  // Night falls at 22:00, and this visit's roll won.
  Load();
  // The time of day is a fraction of the day: 22 / 24 is about 0.917. UpdateWorldTime follows at
  // once, so that the world's time matches before the guests are asked.
  manager->CurrentTimeOfDay(22.0f / 24);
  manager->UpdateWorldTime();
  auto* guests = engine::FindObjectsOfType<NightGuestsControl>().front();
  // Set by hand, so the visit does not hang on chance.
  guests->chanceBool = true;
  ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(guests->copyNG); }, 30 * 2, kFrame));
  auto* visitor = guests->copyNG->GetComponent<AdditionalControllerNightGuests>();
  ASSERT_NE(visitor, nullptr);
  // The visitor has just been copied into the scene; it gets two frames before its list of doors
  // is read.
  Frames(2, kFrame);
  ASSERT_TRUE(visitor->doors && !visitor->doors->empty());
  engine::GameObject* door = (*visitor->doors)[0].Get();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->Name(), "HomeBuildings");
  ASSERT_TRUE(FramesUntil(
      [&] {
        return engine::math::Distance(visitor->transform().Position(), door->transform().Position()) <= 2.3f;
      },
      30 * 60, kFrame))
      << "from " << guests->spawnPoint.x << ", " << guests->spawnPoint.z;
  // Three more seconds with the same limit tell a visitor that stays from one that only passes the
  // door.
  Frames(30 * 3, kFrame);
  EXPECT_LE(engine::math::Distance(visitor->transform().Position(), door->transform().Position()), 2.3f)
      << "it waits there";
}

}  // namespace
}  // namespace vorlane::testing
