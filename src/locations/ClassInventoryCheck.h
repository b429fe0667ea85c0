#pragma once
// The cached room answers of the classes of gathering objects, and the check every such class
// runs: while the shared flag of the current target search is down, the asking object's own room
// test fills its class's answer and raises the flag; the class's answer is returned. The answers
// are kept with the installed services, so a fresh set starts with none.
#include "locations/InteractionObject.h"
#include "platform/Services.h"

class ClassInventoryCheck {
 public:
  // The answer of class Owner.
  template <class Owner>
  static bool& Answer() {
    if (platform::Installed()) return platform::Current().State<Slot<Owner>>().value;
    static Slot<Owner> without_services;
    return without_services.value;
  }

  template <class RoomTest>
  static bool Check(bool& answer, RoomTest&& roomTest) {
    if (!InteractionObject::hasChecked()) {
      answer = roomTest();
      InteractionObject::hasChecked() = true;
    }
    return answer;
  }

 private:
  template <class Owner>
  struct Slot {
    bool value = false;
  };
};
