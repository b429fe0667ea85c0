/*
 * Turns pointer events on an object into trigger actions: a click calls Use on the TriggerBase of
 * the same object, and entering or leaving sets the flag that TriggerUtility keeps.
 */
#include "inventory/triggers/TriggerInputHandler.h"

#include "engine/GameObject.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/triggers/TriggerUtility.h"

namespace Velkin::General {

void TriggerInputHandler::Describe(engine::TypeDescription& t) {
  t.Field("_triggerMouseClick", &TriggerInputHandler::_triggerMouseClick);
}

void TriggerInputHandler::OnPointerClick(engine::PointerEventData&) {
  if (!_triggerMouseClick) return;
  // Use makes its own range and input checks; clicking a trigger already in use does not end the
  // use.
  if (TriggerBase* trigger = gameObject().GetComponent<TriggerBase>()) trigger->Use();
}

void TriggerInputHandler::OnPointerEnter(engine::PointerEventData&) { TriggerUtility::mouseOnTrigger(true); }

void TriggerInputHandler::OnPointerExit(engine::PointerEventData&) { TriggerUtility::mouseOnTrigger(false); }

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::TriggerInputHandler, "Velkin.General.TriggerInputHandler");
