#pragma once
// The home base at night in code: the fight fixture with the day-night object (its stage set by
// the test), the visitor controller with "NightGuestsParent" below it, exit points, a visitor
// template built as the content's, and "Destructible" parts inside buildings.
#include <string>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/NightGuests/AdditionalControllerNightGuests.h"
#include "characters/NightGuests/NightGuestsControl.h"
#include "engine/Templates.h"
#include "locations/daynight/DayNightController.h"

namespace vorlane::testing {

inline constexpr const char* kVisitorTemplate = "Test/NightGuest";

class NightScene : public EnemyFight {
 protected:
  NightScene() {
    engine.Templates().Register(kVisitorTemplate, [](engine::GameObject& root) {
      root.Tag("Enemy");
      root.AddComponent<engine::NavAgent>()->radius = 0.4f;
      root.AddComponent<engine::Animator>()->ControllerPath("Enemies/Zombie");
      root.AddComponent<AdditionalControllerNightGuests>()->MovingSpeed = 1.8f;
      auto* character = root.AddComponent<EnemyCharacterController>();
      character->StartHealth = 100;
      character->HitDamage = 10;
      character->LocalizationNameKey = "Zombie";
      root.AddComponent<ResourceController>();
    });
    // The stage is the test's: the controller's own frame stays off.
    cycle = engine.CreateObject(std::string(NightGuestsControl::kDayNightName))
                ->AddComponent<DayNightController>();
    cycle->Enabled(false);
    cycle->_currentStage = DayStages::Day;
  }

  // The clock the visit begins at.
  void VisitBeginsAt(float hours) {
    Frames(1);  // the manager reads its stored clock at its start
    manager->CurrentTimeOfDay(hours / 24);
    manager->UpdateWorldTime();
  }

  NightGuestsControl* MakeControl(int level = 50, std::vector<glm::vec3> exits = {{40, 0, 0}, {-20, 0, 0}}) {
    engine::GameObject* object = engine.CreateObject("NightGuests");
    object->SetActive(false);
    engine::GameObject::Create(std::string(NightGuestsControl::kParentName), object);
    auto* control = object->AddComponent<NightGuestsControl>();
    control->levelPlayer = level;
    control->typeOfEnemies = {kVisitorTemplate};
    for (size_t i = 0; i < exits.size(); ++i) {
      engine::GameObject* exit = engine.CreateObject("Exit" + std::to_string(i));
      exit->transform().Position(exits[i]);
      control->destroyPoints.emplace_back(exit);
    }
    object->SetActive(true);
    return control;
  }

  // A building (the door's object) holding a part whose "Destructible" volume has a child.
  engine::GameObject* Building(const std::string& name, const glm::vec3& at) {
    engine::GameObject* building = engine.CreateObject(name);
    building->transform().Position(at);
    engine::GameObject* part = engine::GameObject::Create("Part", building);
    engine::GameObject* volume = engine::GameObject::Create("Volume", part);
    volume->Tag("Destructible");
    engine::GameObject::Create("Shape", volume);
    return building;
  }

  AdditionalControllerNightGuests* Visitor(NightGuestsControl* control) const {
    engine::GameObject* parent = control->gameObject().FindChild(NightGuestsControl::kParentName);
    if (parent == nullptr || parent->Children().empty()) return nullptr;
    return parent->Children().front()->GetComponent<AdditionalControllerNightGuests>();
  }

  DayNightController* cycle = nullptr;
};

}  // namespace vorlane::testing
