/*
 * Tests build on one ready scene here: the fixture's constructor fills the shared pointers, and
 * MakeEnemy and WearWeapon then add to that scene on request. What a fight reports to analytics or
 * quests arrives through virtual overrides in the two recording components, so a test reads it
 * back as strings from their vectors. The order in the constructor matters, because making the
 * player changes the framework's current player, which is then set to the scene's own. MakeEnemy
 * is a template so that special enemies share the same assembly with their own character and mover
 * classes.
 */
#pragma once
// A small fight on the scripted navigation: the fixture database with a worn-weapon place, the
// scene registry, the HUD, the game-state manager, the player's avatar and enemies built in code
// as the enemy templates build them, with recording analytics and quest stand-ins.
#include <memory>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "locations/LocationSettings.h"
#include "player/ResourceController.h"
#include "quests/Quest.h"
#include "startup/state/GameManager.h"
#include "support/inventory/InventoryTestScene.h"
#include "support/player/PlayerRig.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {

class RecordingAnalytics : public DevToDevVorlane {
 public:
  // Joins the four values with bars, so a fight with Zombie, 30, 5 and win is kept as
  // Zombie|30|5|win and a test compares it as one string. The call goes no further than the
  // vector.
  void Fight(const std::string& enemyName, int damageOverall, int damageResist,
             const std::string& outcome) override {
    fights.push_back(enemyName + "|" + std::to_string(damageOverall) + "|" + std::to_string(damageResist) +
                     "|" + outcome);
  }
  std::vector<std::string> fights;
};

class RecordingQuest : public Quest {
 public:
  void RaiderQuestKillFinish(const std::string& enemyName) override { kills.push_back(enemyName); }
  std::vector<std::string> kills;
};

class EnemyFight : public InventoryTestScene {
 protected:
  EnemyFight() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    analytics = engine.CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
    quest = engine.CreateObject("Quest")->AddComponent<RecordingQuest>();
    rig = MakePlayer(engine);
    // The avatar made itself the framework's current player; the worn items live on the scene's.
    Velkin::General::PlayerManager::instance()->currentPlayer(
        player->gameObject().GetComponent<Velkin::General::Player>());
  }

  // The health argument becomes StartHealth, so it takes part in the enemy's own start-up. A test
  // that wants a wounded enemy sets Health after a frame instead.
  template <class Character = EnemyCharacterController, class Mover = EnemyMovementController>
  Character* MakeEnemy(const std::string& name, const glm::vec3& position, int health = 100) {
    engine::GameObject* enemy = engine.CreateObject(name);
    // Kept inactive until the components are attached and their fields set, so activation sees the
    // finished enemy and not default values.
    enemy->SetActive(false);
    enemy->Tag("Enemy");
    enemy->transform().Position(position);
    enemy->AddComponent<engine::NavAgent>()->radius = 0.4f;
    auto* obstacle = enemy->AddComponent<engine::NavObstacle>();
    obstacle->shape = engine::NavObstacle::Shape::Cylinder;
    obstacle->radius = 0.3f;
    enemy->AddComponent<engine::Animator>()->ControllerPath("Enemies/Zombie");
    enemy->AddComponent<Mover>();
    auto* character = enemy->AddComponent<Character>();
    character->StartHealth = health;
    character->HitDamage = 10;
    character->LocalizationNameKey = "Zombie";
    enemy->AddComponent<ResourceController>();
    enemy->AddComponent<MapMarker>();
    enemy->SetActive(true);
    return character;
  }
  // Dereferences the lookup unchecked, so the enemy must carry a mover that is found as an
  // EnemyMovementController.
  static EnemyMovementController& Mover(EnemyCharacterController* enemy) {
    return *enemy->gameObject().GetComponent<EnemyMovementController>();
  }
  // Puts an item in the worn-weapon place.
  void WearWeapon(uint32_t id) {
    auto* character = engine::GameObject::Create("Character")->AddComponent<Velkin::Pallimor::CharacterUI>();
    // One place, index 0, to match the single slot added below and the SetItem call.
    character->Resize(1, false);
    Velkin::Pallimor::EquippableSlot place;
    place._equipmentTypes.push_back(std::make_shared<Velkin::Pallimor::EquipmentType>());
    place._equipmentTypes.back()->name = "Weapon";
    character->AddEquippableSlot(place);
    // Built as a Food_Water item with its id replaced, so the other fields keep that item's
    // values.
    auto weapon = Item(ItemName::Food_Water);
    weapon->ID(id);
    // The qualified name picks the base class's SetItem, whatever CharacterUI declares under that
    // name.
    character->ItemCollectionBase::SetItem(0, weapon);
    player->_characterUI = character;
  }

  engine::ScriptedNavigation* nav = nullptr;
  LocationSettings* registry = nullptr;
  Status* hud = nullptr;
  GameManager* manager = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingQuest* quest = nullptr;
  PlayerRig rig;
};

}  // namespace vorlane::testing
