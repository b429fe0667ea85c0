// A stored location value: the "Items" array of saved objects, each with its container items
// and its per-object saver's parameter list (handed to a roof saver, to a zombie's and a
// survivor's saver, to a survivor corpse's look and to a raid's noise saver).
// Whatever reads writes again and reads the same. Then the location saver restores the value
// over a small scene (a tree template, a fixed crate and a door) and saves it again.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "characters/Noise/NoiseController.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/ContainerObject.h"
#include "locations/doors/DoorObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/JsonHelper.h"
#include "startup/records/SaveItem.h"
#include "startup/records/SaveObject.h"
#include "startup/records/SaverLoaderHospitalRoof.h"
#include "startup/records/SaverLoaderNoise.h"
#include "startup/records/SaverLoaderSurvivor.h"
#include "startup/records/SaverLoaderSurvivorDeathAppearance.h"
#include "startup/records/SaverLoaderZombie.h"
#include "startup/state/GameManager.h"

namespace fuzz {
namespace {

// Takes records that have already been read. Beyond the element count, it compares the two JSON
// texts instead of the records, so R needs no equality operator and a field that writes
// differently after one reading shows up as a text difference.
template <class R>
void RoundTrip(const std::vector<R>& records, std::string_view what) {
  const std::string text = JsonHelper::ToJson(records);
  auto again = JsonHelper::FromJson<R>(text);
  Check(again.has_value() && again->size() == records.size(), what);
  Check(JsonHelper::ToJson(*again) == text, what);
}

}  // namespace

void LocationRecords(std::string_view bytes) {
  // Declared before the engine, so it is destroyed after it: the services outlive every object the
  // engine still holds when the function returns, on the early return as well.
  FuzzServices services;
  auto objects = JsonHelper::FromJson<SaveObject>(bytes);
  if (!objects) return;
  RoundTrip(*objects, "a saved location changes when written again");
  engine::Engine engine;
  for (const SaveObject& object : *objects) {
    // The items are JSON text held inside a string field of the outer JSON, so they need a parse
    // of their own. Text that does not parse is skipped and the object's parameters are still
    // tried.
    if (auto items = JsonHelper::FromJson<SaveItem>(object.itemsJson))
      RoundTrip(*items, "a saved container changes when written again");
    // One parameter list goes to all five savers, whatever kind of object it was written for, so
    // each saver also meets lists with foreign or absent entries.
    if (!object.paramsJson.empty()) {
      auto* roof = engine::GameObject::Create(object.name)->AddComponent<SaverLoaderHospitalRoof>();
      roof->LoadData(object.paramsJson);
      (void)roof->SavedDataJson();
      engine::GameObject* zombie = engine::GameObject::Create(object.name);
      // The object stays inactive while its components are added and the data is loaded.
      // Activating it only afterwards means the controllers become active with the loaded
      // parameters already handed over. The survivor below follows the same order.
      zombie->SetActive(false);
      zombie->AddComponent<EnemyMovementController>();
      zombie->AddComponent<EnemyCharacterController>();
      auto* saver = zombie->AddComponent<SaverLoaderZombie>();
      saver->LoadData(object.paramsJson);
      zombie->SetActive(true);
      (void)saver->SavedDataJson();
      engine::GameObject* survivor = engine::GameObject::Create(object.name);
      survivor->SetActive(false);
      survivor->AddComponent<SurvivorMovementController>();
      survivor->AddComponent<SurvivorCharacterController>();
      auto* bot = survivor->AddComponent<SaverLoaderSurvivor>();
      bot->LoadData(object.paramsJson);
      survivor->SetActive(true);
      (void)bot->SavedDataJson();
      auto* corpse =
          engine::GameObject::Create(object.name)->AddComponent<SaverLoaderSurvivorDeathAppearance>();
      // The variant list is filled before LoadData, so the load has one body to choose from.
      corpse->SurvivorVariant = {"Bots/SurvivorBody1"};
      corpse->LoadData(object.paramsJson);
      (void)corpse->SavedDataJson();
      engine::GameObject* raid = engine::GameObject::Create(object.name);
      raid->AddComponent<Noise::NoiseController>();
      auto* noise = raid->AddComponent<SaverLoaderNoise>();
      noise->LoadData(object.paramsJson);
      (void)noise->SavedDataJson();
    }
  }
  // Runs one frame with everything the loop created, then clears it before the scene for the
  // location saver is built.
  engine.Step(1.0f / 60.0f);
  engine.Clear();

  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The preference key on the next line ends in this same name, and the two have to agree for the
  // saver to find the value.
  game->CurrentLocation = "Fuzz";
  GP_PlayerPrefs::SetString("LocationSaveFuzz", bytes);
  engine.Templates().Register("Resource/PineTree", [](engine::GameObject& root) { root.Tag("Resource"); });
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->Tag("Resource");
  crate->AddComponent<Velkin::Pallimor::BoxTrigger>()->uniqueName("crate");
  crate->AddComponent<ContainerObject>();
  engine::GameObject::Create("Door")->AddComponent<DoorObject>()->uniqueName("door");
  // Created last, when the stored value, the template and the fixed objects are already in place
  // for its first frame.
  auto* saver = engine::GameObject::Create("LocationSaver")->AddComponent<LocationSaverLoader>();
  engine.Step(1.0f / 60.0f);
  // Restoring has to finish within that single step, even when the stored objects match nothing in
  // the scene.
  Check(saver->isLoaded, "the location saver did not end its first frame loaded");
  saver->SaveLocation();
  engine.Step(1.0f / 60.0f);
  engine.Clear();
}

}  // namespace fuzz
