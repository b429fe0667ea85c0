// Kit characters of the arena on three peers joined in memory: moves and presses of a client's
// hero reach the server's copy, health falls on the server only and reaches the clients by the
// state sent each frame, kept deaths reach a peer that joins late, and a call a peer may not
// make is dropped.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/network/NetworkIdentity.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/NetworkPeers.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

using engine::CallTarget;

class CharacterSystemPeersTest : public ::testing::Test {
 protected:
  CharacterSystemPeersTest() {
    for (size_t i = 0; i < 3; ++i) {
      auto scope = peers.Use(i);
      UseShippedContent(*peers[i].engine);
    }
    Arena(0);
    Arena(1);
    peers.Host(0);
    peers.Join(1);
  }
  void Arena(size_t i) {
    auto scope = peers.Use(i);
    ASSERT_TRUE(peers[i].engine->Scenes().LoadScene("KitArena"));
  }
  engine::GameObject* View(size_t i, int32_t viewId) {
    auto* identity = peers[i].Network().Find(viewId);
    return identity != nullptr && identity->IsAlive() ? &identity->gameObject() : nullptr;
  }
  static CharacterStatus& Stats(engine::GameObject* o) { return *o->GetComponent<CharacterStatus>(); }
  static CharacterSystem& Core(engine::GameObject* o) { return *o->GetComponent<CharacterSystem>(); }
  // The hero a client creates over the network, and its view id.
  int32_t ClientHero(size_t i) {
    auto scope = peers.Use(i);
    auto* hero = peers[i].Network().Instantiate("Kit/Hero", {2, 0, -2}, glm::quat(1, 0, 0, 0), 0);
    return hero->GetComponent<engine::NetworkIdentity>()->viewId;
  }

  NetworkPeers peers{3};
};

TEST_F(CharacterSystemPeersTest, a_clients_hero_snaps_its_copy_to_each_move_and_its_press_plays_on_both) {
  const int32_t hero = ClientHero(1);
  peers.Frames(2);
  ASSERT_NE(View(0, hero), nullptr);
  {
    auto scope = peers.Use(1);
    View(1, hero)->transform().SetPositionAndRotation({3, 0, 1}, engine::math::AngleAxis(90, {0, 1, 0}));
  }
  // The copy walks one frame toward the owner's new place, then stands where the owner stands.
  peers.Frames(3);
  const glm::vec3 at = View(1, hero)->transform().Position();  // where its agent put it on the floor
  EXPECT_LT(glm::distance(at, glm::vec3(3, 0, 1)), 0.2f);
  EXPECT_EQ(View(0, hero)->transform().Position(), at);
  {
    auto scope = peers.Use(1);
    Core(View(1, hero)).Attack();
  }
  peers.Frames(2);
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(Core(View(i, hero)).attackStack, 1) << "peer " << i;
    EXPECT_EQ(View(i, hero)->GetComponent<engine::Animator>()->GetInteger("State"),
              CharacterSystem::kAttacking);
  }
}

TEST_F(CharacterSystemPeersTest, health_falls_on_the_server_only_and_reaches_the_client_by_its_state) {
  peers.Frames(2);
  const int32_t before = Stats(View(1, 11)).HP;
  {
    auto scope = peers.Use(1);
    Stats(View(1, 11)).ApplayDamage(4, {}, nullptr);
  }
  EXPECT_EQ(Stats(View(1, 11)).HP, before);
  {
    auto scope = peers.Use(0);
    Stats(View(0, 11)).ApplayDamage(4, {}, nullptr);
  }
  const int32_t after = before - (4 - Stats(View(0, 11)).Defend);
  EXPECT_EQ(Stats(View(0, 11)).HP, after);
  peers.Frames(2);
  EXPECT_EQ(Stats(View(1, 11)).HP, after);
}

TEST_F(CharacterSystemPeersTest, a_late_joiner_runs_the_kept_deaths_and_never_sees_a_dead_created_hero) {
  const int32_t hero = ClientHero(1);
  peers.Frames(2);
  {
    auto scope = peers.Use(0);
    Stats(View(0, 11)).HP = 0;
    Stats(View(0, hero)).HP = 0;
    Stats(View(0, 12)).HP = 3;
  }
  peers.Frames(3);
  EXPECT_EQ(View(1, 11), nullptr);
  EXPECT_EQ(View(1, hero), nullptr);
  Arena(2);
  peers.Join(2);
  peers.Frames(3);
  EXPECT_EQ(View(2, 11), nullptr);
  EXPECT_EQ(View(2, hero), nullptr);
  ASSERT_NE(View(2, 12), nullptr);
  EXPECT_EQ(Stats(View(2, 12)).HP, 3);
}

TEST_F(CharacterSystemPeersTest, the_equipment_a_client_wears_follows_on_the_servers_copy) {
  const int32_t hero = ClientHero(1);
  peers.Frames(2);
  {
    auto scope = peers.Use(1);
    View(1, hero)->GetComponent<CharacterInventory>()->AddItem(1, 1);
  }
  peers.Frames(3);
  auto* copy = View(0, hero)->GetComponent<CharacterInventory>();
  EXPECT_EQ(copy->GetItemEquipCharData(), "1,0,0,|True,False,False,");
  EXPECT_EQ(copy->ItemEmbedSlot[0]->Children().size(), 1u);
}

TEST_F(CharacterSystemPeersTest, a_move_of_a_character_the_client_does_not_own_is_dropped) {
  peers.Frames(2);
  const glm::vec3 at = View(0, 12)->transform().Position();
  {
    auto scope = peers.Use(1);
    peers[1].Network().Call(*View(1, 12)->GetComponent<engine::NetworkIdentity>(), "MoveToPositionRotation",
                            CallTarget::Others, {glm::vec3(0, 0, -9), glm::quat(1, 0, 0, 0), 1.0f, 0.0f});
  }
  peers.Frames(2);
  EXPECT_EQ(View(0, 12)->transform().Position(), at);
  EXPECT_TRUE(peers[0].log.Contains("\"MoveToPositionRotation\" from peer 1: that peer may not make it"));
}

}  // namespace
}  // namespace vorlane::testing
