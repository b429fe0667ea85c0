/*
 * Clears the cover from a hidden room: it plays the object's animation if there is one and removes
 * the object in either case.
 */
#include "locations/neighbor/HiddenRoom.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

ENGINE_REGISTER(HiddenRoom);

void HiddenRoom::Describe(engine::TypeDescription& t) { t.Method("OpenRoom", &HiddenRoom::OpenRoom); }

void HiddenRoom::OpenRoom() {
  if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play();
  engine::Remove(&gameObject());
}
