/*
 * Switches the LightGO object by stage, through LightSwitch, which both the signal handler and
 * OnBegin call.
 */
#include "locations/daynight/MerchantLight.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locations/daynight/DayNightController.h"

ENGINE_REGISTER(MerchantLight);

void MerchantLight::Describe(engine::TypeDescription& t) { t.Field("LightGO", &MerchantLight::LightGO); }

void MerchantLight::OnActivate() {
  subscription_ =
      DayNightController::OnChangedDayStage().Connect(*this, [this](DayStages stage) { LightSwitch(stage); });
}

void MerchantLight::OnDeactivate() { subscription_.Disconnect(); }

void MerchantLight::OnBegin() {
  // The signal reports changes only, so the stage already running is read from the controller;
  // without a controller the lamp stays as it is until the next change.
  if (const DayNightController* controller = DayNightController::Instance())
    LightSwitch(controller->_currentStage);
}

void MerchantLight::LightSwitch(DayStages stage) {
  if (!LightGO) return;
  switch (stage) {
    case DayStages::Dusk:
    case DayStages::Night: LightGO->SetActive(true); break;
    case DayStages::Dawn:
    case DayStages::Day: LightGO->SetActive(false); break;
  }
}
