#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class SceneManagerTest : public EngineFixture {
 protected:
  SceneManagerTest() {
    Probe::Log().Clear();
    engine.Scenes().Register("A", [](engine::Engine& e) { e.CreateObject("fromA"); });
    engine.Scenes().Register("B", [](engine::Engine& e) { e.CreateObject("fromB"); });
  }
};

TEST_F(SceneManagerTest, objects_kept_across_scenes_survive_a_load_and_the_others_go) {
  engine.Scenes().LoadScene("A");
  auto* kept = engine.CreateObject("kept");
  auto* kept_child = engine.CreateObject("keptChild", kept);
  engine.KeepAcrossScenes(*kept_child);  // applies to its top-level object
  engine::Ref<engine::GameObject> from_a = engine::GameObject::Find("fromA");
  ASSERT_TRUE(from_a);
  engine.Scenes().LoadScene("B");
  EXPECT_FALSE(from_a);
  EXPECT_NE(engine::GameObject::Find("kept"), nullptr);
  EXPECT_NE(engine::GameObject::Find("kept/keptChild"), nullptr);
  EXPECT_NE(engine::GameObject::Find("fromB"), nullptr);
}

TEST_F(SceneManagerTest, a_load_requested_during_a_frame_happens_at_its_end) {
  struct Loader : engine::Component {
    void OnFrame() override {
      if (!done) engine().Scenes().LoadScene("B");
      done = true;
    }
    bool done = false;
  };
  engine.Scenes().LoadScene("A");
  auto* keeper = engine.CreateObject("keeper");
  engine.KeepAcrossScenes(*keeper);
  keeper->AddComponent<Loader>();
  Frames(1);  // begins
  Frames(1);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "B");
  EXPECT_EQ(engine::GameObject::Find("fromA"), nullptr);
}

TEST_F(SceneManagerTest, a_background_load_holds_at_nine_tenths_until_activation_is_allowed) {
  engine.Scenes().LoadScene("A");
  auto load = engine.Scenes().LoadSceneAsync("B");
  ASSERT_NE(load, nullptr);
  load->AllowSceneActivation(false);
  bool completed = false;
  load->completed.Connect([&] { completed = true; });
  Frames(10);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "A");
  load->AllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "B");
}

TEST_F(SceneManagerTest, an_unknown_scene_is_refused) {
  EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
}

struct Service : engine::SingleInstance<Service> {
  int id = 0;
  void OnCreate() override { ClaimInstance(true); }
  void OnRemove() override { ReleaseInstance(); }
};

TEST_F(SceneManagerTest, a_second_copy_of_a_single_instance_removes_itself) {
  auto* first = engine.CreateObject("first")->AddComponent<Service>();
  first->id = 1;
  engine::Ref<engine::GameObject> second = engine.CreateObject("second");
  second->AddComponent<Service>()->id = 2;
  EXPECT_EQ(Service::Instance(), first);
  Frames(1);
  EXPECT_FALSE(second);
  engine.Scenes().LoadScene("A");
  EXPECT_EQ(Service::Instance(), first) << "the instance is kept across scenes";
}

TEST_F(SceneManagerTest, a_single_instance_made_on_first_use_is_reused_and_cleared_with_its_object) {
  Service& made = Service::GetOrCreate("Service");
  EXPECT_EQ(&Service::GetOrCreate("Service"), &made);
  engine.Remove(&made.gameObject());
  Frames(1);
  EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace vorlane::testing
