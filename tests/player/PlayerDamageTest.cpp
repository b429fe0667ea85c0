// The player's damage through armour and resistance, death with the corpse box, the death
// records, and the revival by the drone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Ragdoll/RagdollDie.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/DamagePlayer.h"
#include "player/DroneController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/InventoryFixtureDatabase.h"
#include "support/player/PlayerRig.h"

namespace {

using State = BaseMovementController::CharacterState;

// Hurts, kills and revives a player who starts with 100 health, and checks the health in
// GameManager, the saved preferences and the movement state. The manager and the HUD are created
// before the player, and a frame passes before the damage event is subscribed to. Tests call
// TakeDamage, Die and Reanimate directly, so most effects can be checked without running further
// frames.
class PlayerDamageTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerDamageTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    rig = vorlane::testing::MakePlayer(engine);
    Frames(1);
    events = platform::Current().Events().StartListening("PlayerDamageTaken", [this] { ++damageEvents; });
  }
  PlayerMainCharacterController& player() { return *rig.controller; }
  bool Dead() { return rig.mover->State == State::Dead; }

  platform::fakes::PlatformTestServices services_;
  GameManager* manager = nullptr;
  Status* hud = nullptr;
  vorlane::testing::PlayerRig rig;
  int damageEvents = 0;
  // Declared last and therefore destroyed first, while the counter used by its handler and the
  // platform services still exist.
  platform::Subscription events;
};

// One hit and its result: taken is both the return value of TakeDamage and the loss of health, and
// event tells whether PlayerDamageTaken is raised.
struct DamageCase {
  const char* name;
  int damage;
  DamageType type;
  int armour;
  float resistance;
  int taken;
  bool event;
};

class PlayerDamageTableTest : public PlayerDamageTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerDamageTableTest, armour_and_resistance_reduce_the_damage) {
  const DamageCase& c = GetParam();
  player().currentArmorValue = c.armour;
  player().extraResistance = c.resistance;
  EXPECT_EQ(player().TakeDamage(c.damage, c.type), c.taken);
  // Health starts at 100 and no case takes more than 20, so the player survives each of them.
  EXPECT_FLOAT_EQ(manager->HP(), 100.0f - static_cast<float>(c.taken));
  EXPECT_EQ(damageEvents, c.event ? 1 : 0);
  EXPECT_FALSE(Dead());
}

// Armour and resistance multiply: 10 armour turns 20 into 12, a factor of about 0.6, and a
// resistance of 0.25 leaves 12 * 0.75 = 9. Radiation ignores the armour but not the resistance, so
// half of 20 remains.
INSTANTIATE_TEST_SUITE_P(
    Damage, PlayerDamageTableTest,
    ::testing::ValuesIn(std::vector<DamageCase>{
        {"hit_through_10_armour", 20, DamageType::Hit, 10, 0, 12, true},
        {"hit_through_10_armour_and_a_quarter_resistance", 20, DamageType::Hit, 10, 0.25f, 9, true},
        {"hit_with_1_armour_is_not_raised", 20, DamageType::Hit, 1, 0, 20, true},
        {"no_armour_at_all", 20, DamageType::Shoot, 0, 0, 20, true},
        {"best_armour_leaves_a_fifth", 20, DamageType::None, 100, 0, 4, true},
        {"radiation_passes_armour_without_the_event", 20, DamageType::Radiation, 100, 0, 20, false},
        {"radiation_with_half_resistance", 20, DamageType::Radiation, 100, 0.5f, 10, false},
        {"hunger_passes_armour", 20, DamageType::EatWater, 50, 0, 20, true},
        {"gas_without_a_mask_passes_armour", 20, DamageType::ToxicGas, 50, 0, 20, true},
    }),
    ::vorlane::testing::CaseNames([](const DamageCase& c) { return c.name; }));

// The factor is the share of damage that gets through, so lower means better armour. It is 1 for a
// value of 1 and falls more slowly as the armour grows.
TEST_F(PlayerDamageTest, the_armour_curve_and_its_limits) {
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::ArmourFactor(1), 1);
  EXPECT_NEAR(PlayerMainCharacterController::ArmourFactor(5), 0.747f, 0.001f);
  EXPECT_NEAR(PlayerMainCharacterController::ArmourFactor(20), 0.449f, 0.001f);
  EXPECT_NEAR(PlayerMainCharacterController::ArmourFactor(50), 0.252f, 0.001f);
  // From here on the factor stays at its floor of 0.2, which is why 100 armour in the table still
  // lets 4 of 20 through.
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::ArmourFactor(64), 0.2f);
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::ArmourFactor(0), 1) << "no logarithm of nothing";
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::ArmourFactor(-3), 1) << "never NaN";
}

TEST_F(PlayerDamageTest, a_gas_mask_blocks_toxic_gas_without_sound_events_or_flinch) {
  player().isGasMaskEquiped = true;
  // The same gas without a mask takes its full 20 in the table above; here the blow is dropped
  // before health or the event is touched.
  EXPECT_EQ(player().TakeDamage(30, DamageType::ToxicGas), 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_EQ(damageEvents, 0);
}

TEST_F(PlayerDamageTest, a_blow_that_leaves_health_flinches_and_one_that_takes_it_all_kills) {
  player().TakeDamage(10, DamageType::Hit);
  EXPECT_TRUE(rig.animator->GetBool("HitTrigger"));
  // The trigger is cleared by hand, so the next check sees only what the second blow does.
  rig.animator->ResetTrigger("HitTrigger");
  // This takes exactly the 90 that are left: a health of zero already means death.
  player().TakeDamage(90, DamageType::Hit);
  EXPECT_FALSE(rig.animator->GetBool("HitTrigger")) << "no flinch from the blow that kills";
  EXPECT_TRUE(Dead());
  EXPECT_EQ(GP_PlayerPrefs::GetInt("DieCounts", 0), 1);
  // Later damage lowers the stored health further but does not die again.
  player().TakeDamage(10, DamageType::Hit);
  // A direct call is ignored too once the player is dead, so the death is counted once.
  player().Die();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("DieCounts", 0), 1);
}

TEST_F(PlayerDamageTest, damage_player_kills_at_full_health_through_the_best_armour) {
  player().currentArmorValue = 100;
  auto* trap = engine.CreateObject("Trap")->AddComponent<DamagePlayer>();
  trap->TakeDamage();
  EXPECT_TRUE(Dead());
  // Health is not held at zero. Falling from 100 to -100 or below means that at least 200 got past
  // the best armour.
  EXPECT_LE(manager->HP(), -100);
}

TEST_F(PlayerDamageTest, the_third_death_in_thirty_minutes_raises_the_revenge_offer) {
  // The deaths fall at 0, 5 and 10 minutes on the test clock, all inside the thirty. Each round
  // needs the revival, because a dead player does not die again and the count would stop at one.
  for (int death = 1; death <= 3; ++death) {
    player().TakeDamage(200, DamageType::Hit);
    EXPECT_EQ(GP_PlayerPrefs::GetInt("ShowOfferRevenge", 0), death == 3 ? 1 : 0) << "death " << death;
    player().Reanimate();
    services_.Clock().Advance(std::chrono::minutes(5));  // NOLINT
  }
}

TEST_F(PlayerDamageTest, death_keeps_the_transport_and_the_revival_gives_it_back_with_full_values) {
  // Transport, location and radiation are given values that differ from the defaults, so that both
  // the clearing at death and the restoring at revival can be seen.
  manager->SaveTravelTransport(Transport::Moto, "Moto_01");
  GP_PlayerPrefs::SetString("LocName", "TentTown");
  manager->SaveRadiation(30, false);
  player().TakeDamage(200, DamageType::Hit);
  EXPECT_EQ(manager->travelTransport, Transport::None) << "a dead player arrives nowhere";
  EXPECT_EQ(GP_PlayerPrefs::GetString("LocName", "x"), "");
  EXPECT_TRUE(PlayerPrefsX::GetBool("Die"));

  player().Reanimate();
  EXPECT_FALSE(Dead());
  // The transport cleared at death was kept aside, with its name, and comes back here.
  EXPECT_EQ(manager->travelTransport, Transport::Moto);
  EXPECT_EQ(manager->travelTransportName, "Moto_01");
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_FLOAT_EQ(manager->radiation(), 0);
  EXPECT_FALSE(PlayerPrefsX::GetBool("Die"));
  EXPECT_EQ(GP_PlayerPrefs::GetString("LocName", "x"), "Home") << "LocNameForeDie was never written";
  EXPECT_EQ(GP_PlayerPrefs::GetInt("UseFirstReanimator", 0), 1);

  // With this key present the second revival returns the player to TentTown instead of falling
  // back to Home.
  GP_PlayerPrefs::SetString("LocNameForeDie", "TentTown");
  player().TakeDamage(200, DamageType::Hit);
  player().Reanimate();
  EXPECT_EQ(GP_PlayerPrefs::GetString("LocName", "x"), "TentTown");
}

TEST_F(PlayerDamageTest, the_death_pop_up_brings_the_fallen_player_to_the_revival_point) {
  // The fixture has no location settings, so this test adds them with a revival point away from
  // the origin, where the player stands.
  auto* settings = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  engine::GameObject* point = engine.CreateObject("ReanimatePosition");
  point->transform().Position({6, 0, -4});
  settings->ReanimatePosition = point;
  player().TakeDamage(200, DamageType::Hit);
  hud->ShowDeathPopup();
  // The position is checked after three frames, so an agent still holding the old place would have
  // pulled the body back by then.
  Frames(3);
  EXPECT_TRUE(engine::math::Equal(rig.object->transform().Position(), {6, 0, -4}))
      << "the agent follows the moved body";
}

TEST_F(PlayerDamageTest, the_ragdoll_holds_the_dead_body_and_lets_go_at_revival) {
  // The ragdoll component is added to the finished player, and its animator has to be linked by
  // hand.
  auto* die = rig.object->AddComponent<RagdollDie>();
  die->animator = rig.animator;
  player().TakeDamage(200, DamageType::Hit);
  EXPECT_FALSE(rig.animator->Enabled());
  // The priority is 0 while the body lies there and returns to 50 with the revival.
  EXPECT_EQ(rig.agent->avoidancePriority, 0);
  player().Reanimate();
  EXPECT_TRUE(rig.animator->Enabled());
  EXPECT_EQ(rig.agent->avoidancePriority, 50);
}

TEST_F(PlayerDamageTest, the_drone_arrives_after_its_flight_and_revives_a_little_later) {
  player().TakeDamage(200, DamageType::Hit);
  engine::GameObject* droneObject = engine.CreateObject("Drone");
  droneObject->transform().Position({0, 10, -10});
  auto* drone = droneObject->AddComponent<DroneController>();
  drone->offset = {0, 2, 0};
  drone->effect = engine.CreateObject("Effect", droneObject);
  drone->effect->SetActive(false);
  // The handle turns empty when the object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> handle = droneObject;
  Frames(1, 0.1f);  // OnBegin
  // With the first frame this makes 3.0 s, and the drone is still on its way; two more frames
  // bring it in.
  Frames(29, 0.1f);
  EXPECT_NE(drone->droneState, DroneController::DroneState::Reanimation);
  Frames(2, 0.1f);
  EXPECT_EQ(drone->droneState, DroneController::DroneState::Reanimation);
  // The player lies at the origin, so the drone's place is the offset alone.
  EXPECT_TRUE(engine::math::Equal(droneObject->transform().Position(), {0, 2, 0}));
  EXPECT_TRUE(drone->effect->ActiveSelf());
  int working = 0;
  // The comma expression counts a frame in which the player is still dead and then yields false,
  // so the wait goes on. At 0.1 s a frame, 1.2 s are about 12 counts, with one either way allowed.
  ASSERT_TRUE(FramesUntil([&] { return !Dead() || (++working, false); }, 30, 0.1f));
  EXPECT_GE(working, 11) << "revived 1.2 s after arriving";
  EXPECT_LE(working, 13);
  EXPECT_FALSE(drone->effect->ActiveSelf());
  EXPECT_TRUE(FramesUntil([&] { return !handle; }, 40, 0.1f)) << "flies off and goes";
}

}  // namespace
