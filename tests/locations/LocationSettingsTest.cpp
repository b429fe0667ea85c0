// The scene registry: becoming current, starting empty, replacing an older registry, the
// transport lookup and the scene's arrival settings read from a document.
#include <gtest/gtest.h>

#include "characters/BaseCharacterController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "locations/LocationSettings.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/locations/TestInteractable.h"

namespace {

using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;

// Each test decides for itself when a registry exists relative to the characters and objects
// around it, because the helpers only create a named object and attach one component. Registration
// shows up after Frames has run, so list sizes are checked after a frame, not straight after
// creation.
class LocationSettingsTest : public vorlane::testing::EngineFixture {
 protected:
  LocationSettings* Registry(const char* name = "LocationSettings") {
    return engine.CreateObject(name)->AddComponent<LocationSettings>();
  }
  TargetDummy* Character(const char* name) { return engine.CreateObject(name)->AddComponent<TargetDummy>(); }
  TestInteractable* Object(const char* name) {
    return engine.CreateObject(name)->AddComponent<TestInteractable>();
  }

  // As a member of the derived fixture, this is constructed after the EngineFixture base and
  // destroyed before it.
  platform::fakes::PlatformTestServices services;
};

TEST_F(LocationSettingsTest, a_second_registry_replaces_the_first_component_and_starts_with_empty_lists) {
  LocationSettings* first = Registry("First");
  Character("Zombie");
  Object("Bush");
  Frames(1);
  // These sizes are asserted before the replacement so that the empty lists checked later prove a
  // fresh start, not that registration never happened.
  ASSERT_EQ(first->EnemyBaseControllers.size(), 1u);
  ASSERT_EQ(first->Interactables.size(), 1u);
  // Both handles are taken while the first component is alive. After the replacement the raw
  // pointer first is not dereferenced again: the Ref reports whether the component is gone, and
  // the object pointer reaches its former owner.
  engine::GameObject* firstObject = &first->gameObject();
  engine::Ref<LocationSettings> firstRef = first;

  // The switch happens inside AddComponent: with no frame run in between, Instance already returns
  // the second registry and the Ref to the first reads false.
  LocationSettings* second = Registry("Second");
  EXPECT_EQ(LocationSettings::Instance(), second);
  EXPECT_FALSE(firstRef) << "the older component goes";
  Frames(1);  // the older one's removal runs at the end of this frame
  EXPECT_EQ(LocationSettings::Instance(), second) << "its removal leaves the newer one current";
  EXPECT_NE(engine::GameObject::Find("First"), nullptr) << "its object stays";
  EXPECT_EQ(firstObject->GetComponent<LocationSettings>(), nullptr);
  // Zombie and Bush still exist but are not carried over; the second registry lists just what
  // registers after it became current, here Mutant and Tree.
  EXPECT_TRUE(second->EnemyBaseControllers.empty());
  EXPECT_TRUE(second->Interactables.empty());

  Character("Mutant");
  Object("Tree");
  Frames(1);
  EXPECT_EQ(second->EnemyBaseControllers.size(), 1u);
  EXPECT_EQ(second->Interactables.size(), 1u);

  // Removing the current registry does clear Instance, unlike the removal of the replaced one
  // above.
  engine::Remove(&second->gameObject());
  Frames(1);
  EXPECT_EQ(LocationSettings::Instance(), nullptr);
}

TEST_F(LocationSettingsTest, an_interactable_registers_once_and_stays_listed_when_it_goes) {
  LocationSettings* registry = Registry();
  TestInteractable* bush = Object("Bush");
  // The entry is added by hand before the first frame, so the object's own registration has to
  // find it there; a blind append would give a size of 2.
  registry->Interactables.emplace_back(bush);  // already listed, as a neighbour's wall lists itself
  Frames(2);
  // Switching the object off and on again must not add a second entry either.
  bush->gameObject().SetActive(false);
  bush->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(registry->Interactables.size(), 1u);

  engine::Remove(&bush->gameObject());
  Frames(1);
  ASSERT_EQ(registry->Interactables.size(), 1u) << "listed until a reader drops it";
  // The entry remains but reads false, so code walking Interactables has to test each one before
  // using it.
  EXPECT_FALSE(registry->Interactables[0]);
}

TEST_F(LocationSettingsTest, without_a_registry_nothing_registers_and_nothing_fails) {
  Character("Zombie");
  Object("Bush");
  Frames(2);
  EXPECT_EQ(LocationSettings::Instance(), nullptr);
}

TEST_F(LocationSettingsTest, the_transport_lookup_takes_the_first_entry_of_the_travel_transport) {
  LocationSettings* registry = Registry();
  LocationSettings::TransportSettigns fresh;
  EXPECT_EQ(fresh.ArriveDriveTime, 2);
  EXPECT_EQ(fresh.ArriveWalkTime, 8);
  // HangGlider comes first so that returning the front entry would fail, and the two Moto entries
  // differ (3 against 4) to show which one was picked.
  registry->TransportTypes = {{Transport::HangGlider, nullptr, nullptr, 1, 1},
                              {Transport::Moto, nullptr, nullptr, 3, 9},
                              {Transport::Moto, nullptr, nullptr, 4, 10}};
  EXPECT_EQ(registry->FindTransport(Transport::Moto)->ArriveDriveTime, 3);
  EXPECT_EQ(registry->FindTransport(Transport::CrossCountryVehicle), nullptr);
  EXPECT_EQ(registry->CurrentTransport(), nullptr) << "no game-state manager";

  // The transport is read at each call: the same registry returned null just before, and finds the
  // HangGlider entry once travelTransport is set, with no frame needed.
  engine.CreateObject("GameManager")->AddComponent<GameManager>()->travelTransport = Transport::HangGlider;
  ASSERT_NE(registry->CurrentTransport(), nullptr);
  EXPECT_EQ(registry->CurrentTransport()->TransportType, Transport::HangGlider);
}

TEST_F(LocationSettingsTest, a_scene_document_sets_the_arrival_points_and_the_transport_entries) {
  // References resolve by id, not by name: "start" leads to the object named ArriveStart.
  // TransportType 0 loads as Moto, and ArriveDriveTime is left out on purpose to exercise its
  // default.
  engine.Scenes().RegisterDocument("Yard", engine::Json::parse(R"({
    "objects": [
      {"id": "start", "name": "ArriveStart", "position": [0, 0, -20]},
      {"id": "end", "name": "ArriveEnd", "position": [0, 0, -5]},
      {"id": "bunker", "name": "BunkerEnter", "position": [3, 0, 3]},
      {"id": "registry", "name": "LocationSettings", "components": [{"type": "LocationSettings", "fields": {
        "CanArrive": true, "BunkerEnterPosition": {"ref": "bunker"},
        "TransportTypes": [{"TransportType": 0, "ArriveStartPosition": {"ref": "start"},
                            "ArriveEndPosition": {"ref": "end"}, "ArriveWalkTime": 12}]}}]}
    ]})"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  Frames(1);
  LocationSettings* registry = LocationSettings::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_TRUE(registry->CanArrive);
  EXPECT_EQ(registry->BunkerEnterPosition.Get(), engine::GameObject::Find("BunkerEnter"));
  // The document gives no value for this field, so the reference stays empty and the scene still
  // loads.
  EXPECT_FALSE(registry->ReanimatePosition);
  ASSERT_EQ(registry->TransportTypes.size(), 1u);
  const auto& moto = registry->TransportTypes[0];
  EXPECT_EQ(moto.TransportType, Transport::Moto);
  EXPECT_EQ(moto.ArriveStartPosition.Get(), engine::GameObject::Find("ArriveStart"));
  EXPECT_EQ(moto.ArriveEndPosition.Get(), engine::GameObject::Find("ArriveEnd"));
  EXPECT_EQ(moto.ArriveDriveTime, 2) << "the default of a new entry";
  EXPECT_EQ(moto.ArriveWalkTime, 12);
}

}  // namespace
