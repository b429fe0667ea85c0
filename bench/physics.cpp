// The collision world's cost with a few hundred colliders: one contact step, ray casts, and a
// step of 200 falling bodies against the same step of a bare Bullet world.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Ratios.h"

namespace {

// Movers with trigger spheres among static boxes on a 100 x 100 m floor.
void Populate(engine::Engine& engine, int64_t count) {
  auto* floor = engine.CreateObject("floor");
  // The floor is 0.2 thick and centred at y -0.1, so its top lies at y 0 and it spans 0 to 100 on
  // x and z, the range `next` draws from.
  floor->transform().Position({50, -0.1f, 50});
  floor->AddComponent<engine::BoxCollider>()->size = {100, 0.2f, 100};
  uint32_t seed = 7;
  // A linear congruential sequence in 32 bits, where unsigned overflow wraps. The top 24 bits fit
  // a float exactly, so a draw runs from 0 up to but not including 100: seed 7 steps to
  // 1025555898, which gives about 23.88. The fixed seed repeats the layout on every run.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 100.0f;
  };
  for (int64_t i = 0; i < count; ++i) {
    auto* o = engine.CreateObject("o");
    // Braces evaluate left to right, so x takes the first draw and z the second; constructor
    // parentheses would leave that order open.
    o->transform().Position({next(), 0.5f, next()});
    if (i % 2 == 0) {
      o->AddComponent<engine::SphereCollider>()->isTrigger = true;
      o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    } else {
      o->AddComponent<engine::BoxCollider>();
    }
  }
}

void ContactStep(benchmark::State& state) {
  engine::Engine engine;
  Populate(engine, state.range(0));
  auto& world = engine.Module<engine::PhysicsWorld>();
  for (auto _ : state) world.Step();
  // Read after the loop, so it is untimed and describes the last step.
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(ContactStep)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void RayCasts(benchmark::State& state) {
  engine::Engine engine;
  Populate(engine, state.range(0));
  auto& world = engine.Module<engine::PhysicsWorld>();
  float x = 0;
  for (auto _ : state) {
    // Each ray starts 0.37 further along x, so neighbouring casts do not repeat one path. The
    // 268th starts at about 99.16, which is past 99, and the next one at 0 again.
    x = x > 99 ? 0 : x + 0.37f;
    benchmark::DoNotOptimize(
        world.Raycast({x, 1.25f, 0}, {0, 0, 1}, 100, engine::LayerMask::kAll, engine::QueryTriggers::Ignore));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RayCasts)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// Shared by the engine and the bare Bullet benchmark, as are the two place functions, so that both
// step the same layout.
constexpr int kBodies = 200;
constexpr int kStatics = 500;

// Where the n-th body and the n-th static box stand: bodies in a 20 x 10 grid, 3 m apart, a
// metre over the floor; boxes scattered between them.
glm::vec3 BodyPlace(int n) {
  const int row = n / 20;
  return {static_cast<float>(n % 20) * 3.0f, 1.0f, static_cast<float>(row) * 3.0f};
}
glm::vec3 StaticPlace(int n) {
  // Box 27 is in row 1, column 2, at x 6.3, z 3, and reaches down to x 6.05. Ball 22 falls at x 6,
  // z 3 with radius 0.3, so it strikes that box's edge: the layout gives ball-to-box contacts as
  // well as ball-to-floor ones.
  const int row = n / 25;
  return {static_cast<float>(n % 25) * 2.4f + 1.5f, 0.25f, static_cast<float>(row) * 1.5f + 1.5f};
}

// 200 balls dropped on a floor among 500 static boxes, stepped until they rest, then measured.
void BodiesOnAFloor(benchmark::State& state) {
  engine::Engine engine;
  auto* floor = engine.CreateObject("floor");
  floor->transform().Position({30, -0.5f, 15});
  floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
  for (int i = 0; i < kStatics; ++i) {
    auto* o = engine.CreateObject("stake");
    o->transform().Position(StaticPlace(i));
    o->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  }
  for (int i = 0; i < kBodies; ++i) {
    auto* o = engine.CreateObject("ball");
    o->transform().Position(BodyPlace(i));
    o->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    o->AddComponent<engine::Rigidbody>();
  }
  auto& world = engine.Module<engine::PhysicsWorld>();
  for (int i = 0; i < 100; ++i) world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BodiesOnAFloor)->Unit(benchmark::kMicrosecond);

void BareBulletOnAFloor(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity({0, -9.81f, 0});
  // Bullet keeps raw pointers to shapes and objects, so these vectors own them. Shapes are
  // declared first and therefore outlive the objects and bodies that point at them.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  // Takes half extents, as btBoxShape does, where the engine's box takes the full size: 0.5 there
  // is 0.25 here.
  auto add_static = [&](const btVector3& at, const btVector3& half) {
    shapes.push_back(std::make_unique<btBoxShape>(half));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shapes.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    // Static objects collide with everything but each other, so the floor and the 500 boxes
    // standing on it form no pairs.
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    objects.push_back(std::move(o));
  };
  add_static({30, -0.5f, 15}, {100, 0.5f, 100});
  for (int i = 0; i < kStatics; ++i) {
    const glm::vec3 p = StaticPlace(i);
    add_static({p.x, p.y, p.z}, {0.25f, 0.25f, 0.25f});
  }
  for (int i = 0; i < kBodies; ++i) {
    // Within a compound, as the engine builds every body.
    auto compound = std::make_unique<btCompoundShape>();
    shapes.push_back(std::make_unique<btSphereShape>(0.3f));
    compound->addChildShape(btTransform::getIdentity(), shapes.back().get());
    btVector3 inertia;
    compound->calculateLocalInertia(1, inertia);
    const glm::vec3 p = BodyPlace(i);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z});
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    // Moving the pointer leaves the compound at the same address, so the body's pointer to it
    // stays valid.
    shapes.push_back(std::move(compound));
  }
  // With zero substeps Bullet advances exactly one step of the given length instead of
  // accumulating time. The 100 untimed steps are 2 simulated seconds; a free fall from y 1 to the
  // resting height of 0.3 takes about 0.38.
  for (int i = 0; i < 100; ++i) world.stepSimulation(0.02f, 0, 0.02f);
  for (auto _ : state) world.stepSimulation(0.02f, 0, 0.02f);
  // Bodies and objects are declared after the world and so are destroyed before it. They have to
  // leave it first, or its destructor would walk over freed objects.
  for (auto& b : bodies) world.removeRigidBody(b.get());
  for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BareBulletOnAFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The strings must match the registered benchmark names, with the argument after the slash:
  // RayCasts/400 is RayCasts run with Arg(400).
  return bench::RunWithRatios(argc, argv,
                              {{"a ray among 400 colliders / among 100", "RayCasts/400", "RayCasts/100", 1.5},
                               {"physics step, 200 bodies and 500 static colliders, engine / bare Bullet",
                                "BodiesOnAFloor", "BareBulletOnAFloor", 1.2}});
}
