// A press no interface element takes goes into the world: to the pointer-down handlers of the
// first collider the main camera's ray meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFixture.h"

namespace vorlane::testing {
namespace {

// Notes the name of its own object for each press. The list has to be set before an event arrives,
// as the handler uses it unchecked.
class PressProbe : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { presses->push_back(gameObject().Name()); }
  std::vector<std::string>* presses = nullptr;
};

// A camera at the origin looking along +z at boxes in a row.
class EventSystemWorldTest : public UiFixture {
 protected:
  // The camera stays where it is created. Its tag is what makes it the main camera, the one whose
  // ray is used for presses.
  EventSystemWorldTest() {
    engine::GameObject* eye = engine.CreateObject("Main Camera");
    eye->Tag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
  }
  // Boxes stand on the camera's axis, so a ray through the middle of the screen meets them in
  // order of z.
  engine::GameObject* Box(const std::string& name, float z, engine::GameObject* parent = nullptr) {
    engine::GameObject* box = engine.CreateObject(name, parent);
    box->transform().Position({0, 0, z});
    box->AddComponent<engine::BoxCollider>();
    return box;
  }
  PressProbe* Probe(engine::GameObject* object) {
    auto* probe = object->AddComponent<PressProbe>();
    probe->presses = &presses;
    return probe;
  }
  // The middle of an 800 by 600 screen, where the ray runs straight along +z.
  glm::vec2 Centre() const { return {400, 300}; }

  engine::Camera* camera = nullptr;
  std::vector<std::string> presses;
};

TEST_F(EventSystemWorldTest, the_first_collider_on_the_ray_takes_the_press_and_the_ones_behind_do_not) {
  Probe(Box("Near", 5));
  Probe(Box("Far", 10));
  Events().PointerDown(Centre());
  EXPECT_EQ(presses, std::vector<std::string>{"Near"});
}

TEST_F(EventSystemWorldTest, the_press_goes_up_to_the_nearest_parent_that_takes_it) {
  // Building has a handler but no collider; the ray meets Wall, and the press climbs from there.
  engine::GameObject* building = engine.CreateObject("Building");
  Probe(building);
  Box("Wall", 5, building);
  Events().PointerDown(Centre());
  EXPECT_EQ(presses, std::vector<std::string>{"Building"});
}

TEST_F(EventSystemWorldTest, an_interface_element_over_the_point_keeps_the_press_from_the_world) {
  Probe(Box("Near", 5));
  // Covers x 300 to 500 and y 200 to 400, so the centre lies on it. It has no handler of its own
  // and still holds the press back.
  Panel("Window", {300, 200, 200, 200});
  Events().PointerDown(Centre());
  EXPECT_TRUE(presses.empty());
}

// Each condition is undone before the next is set, so each press has a single reason to reach
// nobody.
TEST_F(EventSystemWorldTest, a_disabled_handler_a_hidden_layer_or_no_main_camera_takes_nothing) {
  PressProbe* near = Probe(Box("Near", 5));
  near->Enabled(false);
  Events().PointerDown(Centre());
  EXPECT_TRUE(presses.empty()) << "the collider still stops the ray";
  near->Enabled(true);
  near->gameObject().Layer(2);
  Events().PointerDown(Centre());
  EXPECT_TRUE(presses.empty()) << "rays pass the Ignore Raycast layer";
  near->gameObject().Layer(0);
  // The camera still exists and looks at the box; without the tag it is no longer found as the
  // main one.
  camera->gameObject().Tag("Untagged");
  Events().PointerDown(Centre());
  EXPECT_TRUE(presses.empty());
}

}  // namespace
}  // namespace vorlane::testing
