/*
 * Checks the drawing state that renderers, sprites, particle systems and lines hold, by reading it
 * back through their own accessors. Each test builds its objects in the fixture's engine or loads
 * them from a scene document, changes or runs them, and compares what they report. The particle
 * tests need Frames to move time on, since the automatic start and the end of a run show only
 * after frames have passed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class VisualStateTest : public EngineFixture {};

TEST_F(VisualStateTest, a_renderer_copies_its_shared_material_before_changing_it) {
  auto shared =
      std::make_shared<engine::Material>(engine::Material{"Grass", "grass", {1, 1, 1, 1}, {0, 0}, {1, 1}});
  auto* a = engine.CreateObject("A")->AddComponent<engine::Renderer>();
  auto* b = engine.CreateObject("B")->AddComponent<engine::Renderer>();
  a->SharedMaterial(shared);
  b->SharedMaterial(shared);

  // Asking for material() is what makes the copy, and from then on SharedMaterial() of this
  // renderer returns the copy too.
  a->material().mainTextureOffset = {0.5f, 0};

  EXPECT_EQ(b->SharedMaterial(), shared);
  EXPECT_EQ(shared->mainTextureOffset, glm::vec2(0, 0));
  EXPECT_EQ(a->SharedMaterial()->mainTextureOffset, glm::vec2(0.5f, 0));
  EXPECT_EQ(a->SharedMaterial()->name, "Grass (Instance)");
  EXPECT_EQ(&a->material(), a->SharedMaterial().get()) << "copied once";
}

TEST_F(VisualStateTest, materials_and_sprites_come_from_scene_documents) {
  // The sprite is registered before the load, since the document names it only by its path.
  engine.Module<engine::Resources>().RegisterSprite("Markers/target", 16, 16);
  engine.Scenes().RegisterDocument("Look", engine::Json::parse(R"({"objects": [
    {"name": "Ground", "components": [{"type": "Renderer", "fields": {"material":
      {"name": "Earth", "texture": "earth", "scale": [4, 4], "offset": [0.25, 0]}}}]},
    {"name": "Marker", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Markers/target"}}]}]})"));
  engine.Scenes().LoadScene("Look");

  auto* ground = engine::GameObject::Find("Ground")->GetComponent<engine::Renderer>();
  auto* marker = engine::GameObject::Find("Marker")->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(ground->SharedMaterial(), nullptr);
  EXPECT_EQ(ground->SharedMaterial()->mainTexture, "earth");
  EXPECT_EQ(ground->SharedMaterial()->mainTextureScale, glm::vec2(4, 4));
  ASSERT_NE(marker->sprite, nullptr);
  EXPECT_EQ(marker->sprite->name, "target");
}

TEST_F(VisualStateTest, particles_play_stop_with_children_and_count_what_they_emit) {
  engine::GameObject* fire = engine.CreateObject("Fire");
  auto* flames = fire->AddComponent<engine::ParticleSystem>();
  auto* sparks = engine.CreateObject("Sparks", fire)->AddComponent<engine::ParticleSystem>();
  Frames(1);
  EXPECT_TRUE(flames->IsPlaying());
  EXPECT_TRUE(sparks->IsPlaying());

  flames->Emit(5);
  // A negative count adds nothing and takes nothing away, so the total stays 5 and does not drop
  // to 2.
  flames->Emit(-3);
  flames->Stop();

  // Stopping ends the run but keeps the particles already counted.
  EXPECT_EQ(flames->ParticleCount(), 5);
  EXPECT_FALSE(flames->IsPlaying());
  EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(VisualStateTest, a_run_that_does_not_loop_ends_after_its_duration) {
  auto* burst = engine.CreateObject("Burst")->AddComponent<engine::ParticleSystem>();
  burst->loop = false;
  burst->duration = 0.5f;
  // Switched off so that the run starts with Play() alone.
  burst->playOnAwake = false;
  burst->Play();
  // Two frames make 0.4 seconds, short of 0.5; the third makes 0.6 and ends the run.
  Frames(2, 0.2f);
  EXPECT_TRUE(burst->IsPlaying());
  Frames(1, 0.2f);
  EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(VisualStateTest, a_line_keeps_its_points_and_refuses_indexes_out_of_range) {
  auto* line = engine.CreateObject("ZombiesLineRenderer")->AddComponent<engine::LineRenderer>();
  line->PositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  engine::SetDiagnosticsSink([](engine::LogLevel, std::string_view) {});
  line->SetPosition(2, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  engine::SetDiagnosticsSink({});
  // The count -4 is taken as 0, which drops the points, so after growing to 2 again point 1 is
  // zero and not {1, 2, 3}.
  line->PositionCount(-4);
  EXPECT_EQ(line->PositionCount(), 0);
  line->PositionCount(2);

  EXPECT_EQ(line->GetPosition(1), glm::vec3(0, 0, 0));
  EXPECT_EQ(line->GetPosition(7), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace vorlane::testing
