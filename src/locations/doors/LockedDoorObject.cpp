/*
 * Shows a keypad popup for each use and watches it until it can be removed. ApplyIteraction starts
 * ShowPassEnter, which copies the popup, gives its CodeLock the door's code, activates it and then
 * polls once a frame. The routine reads the outcome from the keypad's unlock flag and the copy's
 * active state.
 */
#include "locations/doors/LockedDoorObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "locations/doors/BunkerDoor.h"
#include "locations/doors/CodeLock.h"
#include "locations/doors/DoorObject.h"
#include "platform/Services.h"

ENGINE_REGISTER(LockedDoorObject);

void LockedDoorObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("Password", &LockedDoorObject::Password);
  t.Field("PasswordPopUp", &LockedDoorObject::PasswordPopUp);
}

void LockedDoorObject::OnCreate() {
  bunkerDoor = gameObject().GetComponent<BunkerDoor>();
  if (!InteractionIcon()) {
    if (engine::Resources* resources = engine::Resources::Current())
      InteractionIcon() = resources->LoadSprite(DoorObject::kIcon);
  }
}

void LockedDoorObject::ApplyIteraction() { StartRoutine(ShowPassEnter(Password)); }

engine::Routine LockedDoorObject::ShowPassEnter(std::string pass) {
  engine::GameObject* copy = engine::Instantiate(PasswordPopUp.Get());
  if (copy == nullptr) co_return;
  // The routine keeps its own reference because passUI is overwritten by a later use, while this
  // copy may still be waiting for removal.
  engine::Ref<engine::GameObject> own = copy;
  passUI = copy;
  // The search includes inactive objects, since the copied popup is still hidden at this point.
  engine::Ref<CodeLock> keypad = copy->GetComponentInChildren<CodeLock>(true);
  // The code must be in place before the keypad's first frame sizes its field to it.
  if (auto* lock = keypad.Get()) lock->password = pass;
  copy->SetActive(true);
  platform::Current().Log().Info("unlock " + std::string(keypad && keypad->unlock ? "True" : "False") +
                                 " shown " + (copy->ActiveSelf() ? "True" : "False"));
  while (own) {
    const bool accepted = keypad && keypad->unlock;
    if (accepted || !own->ActiveSelf()) {
      own->SetActive(false);
      co_await engine::WaitSeconds{kRemoveDelay};
      // The copy may have been destroyed by something else during the delay, so the reference is
      // tested again.
      if (own) engine::Remove(own.Get());
      co_return;
    }
    co_await engine::NextFrame{};
  }
}
