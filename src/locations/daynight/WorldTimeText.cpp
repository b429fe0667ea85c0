/*
 * Copies the manager's LocalTime, as a string, into the Text component found at creation, once per
 * frame.
 */
#include "locations/daynight/WorldTimeText.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(WorldTimeText);

void WorldTimeText::Describe(engine::TypeDescription&) {}

void WorldTimeText::OnCreate() { _text = gameObject().GetComponent<engine::Text>(); }

void WorldTimeText::OnFrame() {
  const GameManager* manager = GameManager::Instance();
  // Without a manager or a Text, nothing is written that frame.
  if (manager && _text) _text->text = manager->LocalTime.ToString();
}
