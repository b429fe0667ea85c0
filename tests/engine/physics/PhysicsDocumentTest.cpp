/*
 * Loads one JSON scene and checks that its fields reach colliders, a body, an agent and an
 * obstacle, then asks the physics world and the navigation surface about that same scene. The
 * second half thus fails if the components were read well but did not make it into the world.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

// A scene that sets every collision and navigation field by name.
const char* kYard = R"({
  "objects": [
    {"id": "floor", "name": "Floor", "position": [5, -0.1, 5],
     "components": [{"type": "BoxCollider", "fields": {"size": [10, 0.2, 10]}}]},
    {"id": "range", "name": "Range", "layer": 2, "position": [2, 0, 2],
     "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 3, "center": [0, 1, 0]}},
                    {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 2}}]},
    {"id": "zombie", "name": "Zombie", "position": [8, 0, 8],
     "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "direction": 1}},
                    {"type": "NavAgent", "fields": {"speed": 1.5, "stoppingDistance": 0.3, "avoidancePriority": 10,
                                                    "obstacleAvoidanceType": 1, "updateRotation": false}},
                    {"type": "NavObstacle", "enabled": false,
                     "fields": {"shape": 0, "radius": 0.6, "height": 1.8, "carving": true}}]}
  ]
})";

class PhysicsDocumentTest : public vorlane::testing::EngineFixture {};

TEST_F(PhysicsDocumentTest, scene_document_sets_collider_body_agent_and_obstacle_fields) {
  engine.Scenes().RegisterDocument("Yard", engine::Json::parse(kYard));
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));

  auto* range = engine::GameObject::Find("Range");
  ASSERT_NE(range, nullptr);
  auto* sphere = range->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_FLOAT_EQ(sphere->radius, 3);
  EXPECT_EQ(sphere->center, glm::vec3(0, 1, 0));
  auto* body = range->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);

  auto* zombie = engine::GameObject::Find("Zombie");
  ASSERT_NE(zombie, nullptr);
  auto* agent = zombie->GetComponent<engine::NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->speed, 1.5f);
  // Enums are plain numbers in the document: 1 is LowQuality here, and 0 is Cylinder for the
  // obstacle's shape.
  EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidance::LowQuality);
  EXPECT_EQ(agent->avoidancePriority, 10);
  EXPECT_FALSE(agent->updateRotation);
  auto* obstacle = zombie->GetComponent<engine::NavObstacle>();
  ASSERT_NE(obstacle, nullptr);
  EXPECT_EQ(obstacle->shape, engine::NavObstacle::Shape::Cylinder);
  // enabled is set beside fields in the document, not inside it.
  EXPECT_FALSE(obstacle->Enabled());

  // The loaded scene is what the world and the surface are made of.
  auto& world = engine.Module<engine::PhysicsWorld>();
  // The range's sphere is centred at (2, 1, 2) with radius 3, so it reaches up to y = 4. The ray
  // starts at 5 and would meet it before the floor at 0 if layer 2 were not left out.
  auto down = world.Raycast({2, 5, 2}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->gameObject()->Name(), "Floor") << "the range sits on the layer rays skip";
  // Asked for after the scene is loaded, so that the floor's collider is there to build from.
  engine::Navigation& nav = engine.Module<engine::NavigationService>().UseDetour();
  EXPECT_TRUE(nav.SamplePosition({5, 0, 5}, 0.5f));
  // The agent was made before the surface and has to find it afterwards. Its place at x = 8, z = 8
  // lies 2 m inside the floor, which runs from 0 to 10 both ways.
  EXPECT_TRUE(agent->IsOnNavMesh());
}

}  // namespace
