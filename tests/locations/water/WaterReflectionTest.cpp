// The reflection's layers at the two qualities and the projection its material gets.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "locations/water/WaterReflection.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

// Puts the renderer and the reflection on one object and a camera on another. Reflect is called
// directly with that camera, so no frame has to be rendered.
class WaterReflectionTest : public vorlane::testing::EngineFixture {
 protected:
  WaterReflectionTest() {
    auto* surface = engine.CreateObject("Surface");
    renderer = surface->AddComponent<engine::Renderer>();
    reflection = surface->AddComponent<WaterReflection>();
    camera = engine.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  }

  engine::Renderer* renderer = nullptr;
  WaterReflection* reflection = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(WaterReflectionTest, a_new_reflection_has_its_defaults) {
  EXPECT_TRUE(reflection->m_DisablePixelLights);
  EXPECT_EQ(reflection->m_TextureSize, 256);
  EXPECT_FLOAT_EQ(reflection->m_ClipPlaneOffset, 0.07f);
  // All 32 bits set: every layer is reflected unless the quality takes some out.
  EXPECT_EQ(reflection->m_ReflectLayers, 0xFFFFFFFFu);
}

TEST_F(WaterReflectionTest, middle_quality_leaves_decoration_and_small_parts_out) {
  // Made before the first Reflect so that it hears the line each call reports.
  vorlane::testing::DiagnosticsRecorder log;
  // NameToLayer gives a layer's number and the mask holds one bit per layer, so the number is
  // shifted into a bit before it is compared.
  const uint32_t decoration = 1u << WaterReflection::NameToLayer("Decoration");
  const uint32_t smallPart = 1u << WaterReflection::NameToLayer("SmallPart");
  const uint32_t tree = 1u << WaterReflection::NameToLayer("Tree");
  reflection->changeLayers = true;
  ASSERT_TRUE(reflection->Reflect(*camera));
  // Both bits must be gone for the result to be 0. The tree check after it shows that the mask was
  // not simply emptied.
  EXPECT_EQ(reflection->cullingMask & (decoration | smallPart), 0U);
  EXPECT_NE(reflection->cullingMask & tree, 0U);
  reflection->changeLayers = false;
  ASSERT_TRUE(reflection->Reflect(*camera));
  // The same object reflected with fewer layers a moment ago, so the mask has to be built anew on
  // each call and not narrowed further.
  EXPECT_EQ(reflection->cullingMask, 0xFFFFFFFFu) << "high quality reflects every layer";
  ASSERT_EQ(log.lines.size(), 2U);
  EXPECT_EQ(log.lines[0].text, "Middle quality");
  EXPECT_EQ(log.lines[1].text, "High quality");
}

TEST_F(WaterReflectionTest, nothing_is_reflected_without_an_enabled_renderer) {
  renderer->Enabled(false);
  EXPECT_FALSE(reflection->Reflect(*camera));
  // The renderer is switched on again first, so the second refusal comes from the disabled
  // reflection alone.
  renderer->Enabled(true);
  reflection->Enabled(false);
  EXPECT_FALSE(reflection->Reflect(*camera));
}

// The water is scaled by 4, and the matrix must ignore that. Offset (1,0,0) has to land where the
// camera sees world point (3,0,3); with the scale it would be (6,0,3). The zero offset checks the
// position alone, the other two would expose a scale.
TEST_F(WaterReflectionTest, the_projection_maps_the_water_onto_the_cameras_view_without_its_scale) {
  reflection->transform().Position({2, 0, 3});
  reflection->transform().LocalScale({4, 1, 4});
  camera->transform().Position({0, 10, -10});
  camera->transform().LookAt({0, 0, 0});
  ASSERT_TRUE(reflection->Reflect(*camera));
  for (const glm::vec3 offset : {glm::vec3{0, 0, 0}, glm::vec3{1, 0, 0}, glm::vec3{-3, 0, 2}}) {
    const glm::vec4 mapped = reflection->projMatrix * glm::vec4{offset, 1};
    const glm::vec3 expected = camera->WorldToViewportPoint(glm::vec3{2, 0, 3} + offset);
    // The matrix gives homogeneous coordinates, so x and y are divided by w before they are
    // compared with the viewport point.
    EXPECT_NEAR(mapped.x / mapped.w, expected.x, 1e-4f) << offset.x << " " << offset.z;
    EXPECT_NEAR(mapped.y / mapped.w, expected.y, 1e-4f) << offset.x << " " << offset.z;
  }
}

}  // namespace
