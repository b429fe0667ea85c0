// Every engine data type the game's scenes carry, set by a scene document and copied through
// the document form (a copy is written out and read back), each with the values it was given.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Text.h"
#include "engine/ui/effects/Outline.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// Loads a one-object scene for each data type, checks the values, then copies the object and runs
// the same check on the copy. A case pairs the JSON of the object with a function that receives
// whichever object is being checked and looks everything up from there. That is why one check
// serves both the loaded object and its copy. A separate test at the end feeds in damaged values
// and expects defaults in their place.
struct DataTypeCase {
  const char* name;
  const char* subject;  // the document entry of the top-level object "Subject"
  std::function<void(const engine::GameObject& subject)> check;
};

// Finds the component on the object itself, or on the child at the given path. It has to return a
// reference, so it cannot use the ASSERT macros, which need a void function; a missing component
// throws instead, and GoogleTest reports that as a failure of the case.
template <class T>
const T& On(const engine::GameObject& object, const char* path = nullptr) {
  const engine::GameObject* holder = path ? object.FindChild(path) : &object;
  EXPECT_NE(holder, nullptr) << path;
  const T* component = holder ? holder->GetComponent<T>() : nullptr;
  if (component == nullptr) throw std::runtime_error("no component on " + object.Name());
  return *component;
}

class DocumentDataTypesTest : public EngineFixture, public ::testing::WithParamInterface<DataTypeCase> {};

TEST_P(DocumentDataTypesTest, set_by_a_scene_document_and_kept_through_a_copy) {
  // The case supplies only the entry of one object; the enclosing document is put around it here,
  // so the registered text is complete JSON.
  engine.Scenes().RegisterDocument(
      "Scene", engine::Json::parse(std::string(R"({"objects": [)") + GetParam().subject + "]}"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Scene"));
  engine::GameObject* subject = engine::GameObject::Find("Subject");
  ASSERT_NE(subject, nullptr);
  GetParam().check(*subject);
  // A copy goes through the document form: the values, references into the copy included.
  engine::GameObject* copy = engine.Instantiate(subject);
  ASSERT_NE(copy, nullptr);
  // The check compares references with children of the object it is given, so a copy whose
  // references still pointed into the original would fail.
  GetParam().check(*copy);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DocumentDataTypesTest,
    ::testing::ValuesIn(std::vector<DataTypeCase>{
        {"skinned_mesh_renderer",
         R"({"name": "Subject", "components": [{"type": "SkinnedMeshRenderer", "fields": {
               "material": {"name": "Skin", "color": [1, 0, 0, 0.5]},
               "bones": [{"ref": "hips"}, {"ref": "spine"}, null], "rootBone": {"ref": "hips"}}}],
             "children": [{"id": "hips", "name": "Hips", "children": [{"id": "spine", "name": "Spine"}]}]})",
         [](const engine::GameObject& s) {
           const auto& mesh = On<engine::SkinnedMeshRenderer>(s);
           ASSERT_EQ(mesh.bones.size(), 3u);
           EXPECT_EQ(mesh.bones[0].Get(), s.FindChild("Hips"));
           EXPECT_EQ(mesh.bones[1].Get(), s.FindChild("Hips")->FindChild("Spine"));
           // The null entry stays in the list as an empty reference, which keeps the other bones
           // at their indices.
           EXPECT_FALSE(mesh.bones[2]);
           EXPECT_EQ(mesh.rootBone.Get(), s.FindChild("Hips"));
           // The assertion ends the check before the next line would dereference a null material.
           ASSERT_NE(mesh.SharedMaterial(), nullptr);
           EXPECT_EQ(mesh.SharedMaterial()->color, glm::vec4(1, 0, 0, 0.5f));
         }},
        {"character_joint",
         R"({"id": "arm", "name": "Subject", "components": [{"type": "Rigidbody", "fields": {"mass": 3}}],
             "children": [{"name": "Forearm", "components": [{"type": "Rigidbody"}, {"type": "CharacterJoint",
               "fields": {"connectedBody": {"ref": "arm"}, "anchor": [0, 0.5, 0], "axis": [0, 0, 1],
                          "connectedAnchor": [0, -0.25, 0], "swingAxis": [1, 0, 0],
                          "twistLimitSpring": {"spring": 225, "damper": 10},
                          "lowTwistLimit": {"limit": -30, "bounciness": 0.5},
                          "highTwistLimit": {"limit": 45, "contactDistance": 2},
                          "swingLimitSpring": {"spring": 225, "damper": 10},
                          "swing1Limit": {"limit": 20}, "swing2Limit": {"limit": 25}, "enableCollision": true}}]}]})",
         [](const engine::GameObject& s) {
           const auto& joint = On<engine::CharacterJoint>(s, "Forearm");
           // The document refers to the object with the id "arm", while the field holds a
           // Rigidbody, so the reference must resolve to the component on that object.
           EXPECT_EQ(joint.connectedBody.Get(), s.GetComponent<engine::Rigidbody>());
           EXPECT_EQ(joint.anchor, glm::vec3(0, 0.5f, 0));
           EXPECT_EQ(joint.axis, glm::vec3(0, 0, 1));
           EXPECT_EQ(joint.connectedAnchor, glm::vec3(0, -0.25f, 0));
           EXPECT_EQ(joint.swingAxis, glm::vec3(1, 0, 0));
           EXPECT_EQ(joint.twistLimitSpring, (engine::SoftJointLimitSpring{225, 10}));
           // The values are limit, bounciness and contact distance. This entry leaves out the last
           // and the next one leaves out the middle, and both omitted values are expected to be 0.
           EXPECT_EQ(joint.lowTwistLimit, (engine::SoftJointLimit{-30, 0.5f, 0}));
           EXPECT_EQ(joint.highTwistLimit, (engine::SoftJointLimit{45, 0, 2}));
           EXPECT_EQ(joint.swing1Limit.limit, 20);
           EXPECT_EQ(joint.swing2Limit.limit, 25);
           EXPECT_TRUE(joint.enableCollision);
         }},
        {"world_space_text",
         R"({"name": "Subject", "components": [{"type": "TextMesh", "fields": {"text": "02:59:59 Сarrier",
               "fontSize": 48, "characterSize": 0.1, "lineSpacing": 1.5, "anchor": 4, "alignment": 1,
               "color": [1, 0.5, 0, 1]}}]})",
         [](const engine::GameObject& s) {
           const auto& text = On<engine::TextMesh>(s);
           // The first letter of the word is Cyrillic, so the text also has to keep its multi-byte
           // characters through loading and copying.
           EXPECT_EQ(text.text, "02:59:59 Сarrier");
           EXPECT_EQ(text.fontSize, 48);
           EXPECT_FLOAT_EQ(text.characterSize, 0.1f);
           EXPECT_FLOAT_EQ(text.lineSpacing, 1.5f);
           // The document gives these two settings as numbers: 4 must read as MiddleCenter here
           // and 1 as Center on the next line.
           EXPECT_EQ(text.anchor, engine::TextAnchor::MiddleCenter);
           EXPECT_EQ(text.alignment, engine::TextAlignment::Center);
           EXPECT_EQ(text.color, glm::vec4(1, 0.5f, 0, 1));
         }},
        {"terrain_data",
         R"({"name": "Subject", "components": [{"type": "Terrain", "fields": {
               "detailObjectDensity": 0.5, "drawTreesAndFoliage": false,
               "terrainData": {"name": "Forest", "size": [200, 40, 100],
                 "detailResolution": 2, "detailResolutionPerPatch": 16,
                 "detailLayers": [{"prototype": "Grass", "density": [[0, 3], [1, 0]]},
                                  {"prototype": "Flowers", "density": [[0, 0], [0, 0]]}],
                 "alphamapResolution": 2,
                 "alphamapLayers": [{"texture": "Sand", "weights": [[1, 0.25], [0, 1]]},
                                    {"texture": "Moss", "weights": [[0, 0.75], [1, 0]]}]}}}]})",
         [](const engine::GameObject& s) {
           const auto& terrain = On<engine::Terrain>(s);
           EXPECT_FLOAT_EQ(terrain.detailObjectDensity, 0.5f);
           EXPECT_FALSE(terrain.drawTreesAndFoliage);
           // Everything below reads through this pointer, so the check stops here when the terrain
           // data was refused.
           ASSERT_NE(terrain.terrainData, nullptr);
           const engine::TerrainData& data = *terrain.terrainData;
           EXPECT_EQ(data.name, "Forest");
           EXPECT_EQ(data.size, glm::vec3(200, 40, 100));
           EXPECT_EQ(data.DetailResolution(), 2);
           EXPECT_EQ(data.DetailResolutionPerPatch(), 16);
           EXPECT_EQ(data.DetailPrototypes(), (std::vector<std::string>{"Grass", "Flowers"}));
           // Reads the full 2 by 2 grid of layer 0, the grass, whose rows are [0, 3] and [1, 0].
           // The 3 is the second cell of the first row, hence x 1 and y 0.
           const engine::DetailMap grass = data.GetDetailLayer(0, 0, 2, 2, 0);
           EXPECT_EQ(grass.At(1, 0), 3) << "rows run along y, cells along x";
           EXPECT_EQ(grass.At(0, 1), 1);
           // The flowers have zero density in all four cells, so only layer 0 is listed for the
           // area.
           EXPECT_EQ(data.GetSupportedLayers(0, 0, 2, 2), (std::vector<int32_t>{0}));
           EXPECT_EQ(data.TerrainLayers(), (std::vector<std::string>{"Sand", "Moss"}));
           const engine::Alphamaps maps = data.GetAlphamaps(0, 0, 2, 2);
           // The arguments are x, y and layer. At x 1, y 0 the sand weighs 0.25 and the moss 0.75;
           // at x 0, y 1 the moss alone has the full weight.
           EXPECT_FLOAT_EQ(maps.At(1, 0, 0), 0.25f);
           EXPECT_FLOAT_EQ(maps.At(1, 0, 1), 0.75f);
           EXPECT_FLOAT_EQ(maps.At(0, 1, 1), 1);
         }},
        {"camera_replacement_shader",
         R"({"name": "Subject", "components": [{"type": "Camera", "fields": {
               "replacementShader": "Hidden/XRay", "replacementTag": "XRay"}}]})",
         [](const engine::GameObject& s) {
           const auto& camera = On<engine::Camera>(s);
           // The document holds just the shader's name, and loading has to turn it into a shader
           // object carrying that name.
           ASSERT_NE(camera.replacementShader, nullptr);
           EXPECT_EQ(camera.replacementShader->name, "Hidden/XRay");
           EXPECT_EQ(camera.replacementTag, "XRay");
         }},
        {"animation_curve",
         R"({"name": "Subject", "components": [{"type": "AudioSource", "fields": {"rolloffMode": 2,
               "customRolloffCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}],
                                      "postWrapMode": "Loop"}}}]})",
         [](const engine::GameObject& s) {
           // The helper returns a reference to the live component, so binding to its curve stays
           // valid while the object exists.
           const auto& curve = On<engine::AudioSource>(s).customRolloffCurve;
           ASSERT_EQ(curve.Length(), 2);
           // The keys fall from 1 at time 0 to 0 at time 1, so halfway the curve must give 0.5;
           // the tolerance allows for float error in the evaluation.
           EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
           // The wrap mode is written by name, unlike the rolloff mode in the same entry, which is
           // a number.
           EXPECT_EQ(curve.postWrapMode, engine::WrapMode::Loop);
         }},
        {"ui_outline",
         R"({"name": "Subject", "components": [{"type": "Text"}, {"type": "Outline", "fields": {
               "effectColor": [0, 1, 0, 1], "effectDistance": [2, -2], "useGraphicAlpha": false}}]})",
         [](const engine::GameObject& s) {
           const auto& outline = On<engine::Outline>(s);
           EXPECT_EQ(outline.effectColor, glm::vec4(0, 1, 0, 1));
           EXPECT_EQ(outline.effectDistance, glm::vec2(2, -2));
           EXPECT_FALSE(outline.useGraphicAlpha);
         }},
        {"localised_text",
         R"({"name": "Subject", "components": [{"type": "Text", "fields": {"text": "Level"}},
               {"type": "LocalisedText", "fields": {"term": "HUD/Level"}},
               {"type": "LocalisationParams", "fields": {"parameters": [
                 {"name": "levelNumber", "value": "7"}, {"name": "0", "value": "HUD/Days", "localise": true}]}}]})",
         [](const engine::GameObject& s) {
           EXPECT_EQ(On<engine::LocalisedText>(s).Term(), "HUD/Level");
           const auto& params = On<engine::LocalisationParams>(s).parameters;
           // The size is asserted first because the next lines index the list.
           ASSERT_EQ(params.size(), 2u);
           // This parameter has no "localise" entry and must read as false; the next one sets it
           // to true.
           EXPECT_EQ(params[0], (engine::LocalisationParam{"levelNumber", "7", false}));
           EXPECT_EQ(params[1], (engine::LocalisationParam{"0", "HUD/Days", true}));
         }},
    }),
    [](const ::testing::TestParamInfo<DataTypeCase>& info) { return std::string(info.param.name); });

// Kept apart from the parameterised fixture because its one test needs several objects in a single
// scene and no case table.
class DocumentDataTypesRefusedTest : public EngineFixture {};

TEST_F(DocumentDataTypesRefusedTest, damaged_values_are_refused_and_leave_the_defaults) {
  engine.Scenes().RegisterDocument("Scene", engine::Json::parse(R"({"objects": [
    {"name": "Ground", "components": [{"type": "Terrain", "fields": {"terrainData": {"detailResolution": 2,
       "detailLayers": [{"prototype": "Grass", "density": [[0, 1]]}]}}}]},
    {"name": "Huge", "components": [{"type": "Terrain", "fields": {"terrainData": {"detailResolution": 99999}}}]},
    {"name": "Arm", "components": [{"type": "CharacterJoint", "fields": {
       "lowTwistLimit": {"limit": "far"}, "axis": [1e39, 0, 0], "swing1Limit": 3}}]}]})"));
  // Refused values do not fail the load: the scene still opens and all three objects can be found.
  ASSERT_TRUE(engine.Scenes().LoadScene("Scene"));
  // A detail resolution of 2 calls for two rows of two cells, but the document gives a single row,
  // so the whole terrain data is dropped and not just the layer.
  EXPECT_EQ(engine::GameObject::Find("Ground")->GetComponent<engine::Terrain>()->terrainData, nullptr)
      << "a grid of the wrong shape";
  // Here the resolution alone is refused, without any layer being given.
  EXPECT_EQ(engine::GameObject::Find("Huge")->GetComponent<engine::Terrain>()->terrainData, nullptr);
  const auto* joint = engine::GameObject::Find("Arm")->GetComponent<engine::CharacterJoint>();
  // A word where a number belongs leaves the default limit of -20.
  EXPECT_EQ(joint->lowTwistLimit.limit, -20);
  // 1e39 is above the largest float, about 3.4e38; the whole vector falls back to its default, not
  // only the first number.
  EXPECT_EQ(joint->axis, glm::vec3(1, 0, 0)) << "a number no float holds";
  // A bare 3 is not accepted as shorthand for an object with a limit, so the default of 40 stays.
  EXPECT_EQ(joint->swing1Limit.limit, 40);
}

}  // namespace
}  // namespace vorlane::testing
