// The keypad door: each use shows a copy of its popup at the top level with the door's code in
// the keypad, and each copy goes a quarter second after its code is accepted or it is closed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "locations/doors/CodeLock.h"
#include "locations/doors/LockedDoorObject.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

class LockedDoorObjectTest : public vorlane::testing::EngineFixture {
 protected:
  LockedDoorObjectTest() {
    popup = engine.CreateObject("PasswordPopUp");
    popup->SetActive(false);
    engine::GameObject* body = engine.CreateObject("Body", popup);
    auto* field = engine.CreateObject("Field", body)->AddComponent<engine::InputField>();
    field->placeholder =
        engine.CreateObject("Placeholder", &field->gameObject())->AddComponent<engine::Text>();
    body->AddComponent<CodeLock>()->inputField = field;
    door = engine.CreateObject("KeypadDoor")->AddComponent<LockedDoorObject>();
    door->Password = "2468";
    door->PasswordPopUp = popup;
  }
  std::vector<engine::GameObject*> Copies() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine.Roots()) {
      if (o->IsAlive() && o->Name() == "PasswordPopUp(Clone)") found.push_back(o);
    }
    return found;
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* popup = nullptr;
  LockedDoorObject* door = nullptr;
};

TEST_F(LockedDoorObjectTest, each_use_shows_its_own_copy_with_the_doors_code) {
  door->ApplyIteraction();
  door->ApplyIteraction();
  Frames(1);
  const std::vector<engine::GameObject*> copies = Copies();
  ASSERT_EQ(copies.size(), 2u);
  for (engine::GameObject* copy : copies) {
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), nullptr) << "at the top level";
    auto* keypad = copy->GetComponentInChildren<CodeLock>();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->password, "2468");
    EXPECT_EQ(keypad->inputField->characterLimit, 4) << "set before the keypad began";
  }
  EXPECT_EQ(door->passUI.Get(), copies.back());
  EXPECT_FALSE(popup->ActiveSelf()) << "the original stays hidden";

  // The first is accepted, the second closed: each routine removes its own copy.
  copies[0]->GetComponentInChildren<CodeLock>()->unlock = true;
  Frames(2);
  EXPECT_FALSE(copies[0]->ActiveSelf()) << "hidden at once";
  EXPECT_TRUE(copies[1]->ActiveSelf());
  Frames(12);  // 0.2 s after the acceptance
  EXPECT_EQ(Copies().size(), 2u);
  Frames(6);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies().front(), copies[1]);
  copies[1]->SetActive(false);  // its close button
  Frames(14);
  EXPECT_EQ(Copies().size(), 1u);
  Frames(4);
  EXPECT_TRUE(Copies().empty());
  EXPECT_TRUE(popup->IsAlive());
}

}  // namespace
