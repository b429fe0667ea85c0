/*
 * Runs a routine that writes the formatted local time into the localisation parameters next to it,
 * then waits a second and repeats. The routine has no end of its own, so OnDeactivate stops it
 * through the handle kept by OnActivate.
 */
#include "locations/daynight/TimeUpdate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalisationParams.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"

ENGINE_REGISTER(TimeUpdate);

void TimeUpdate::Describe(engine::TypeDescription&) {}

void TimeUpdate::OnActivate() {
  paramsManager = gameObject().GetComponent<engine::LocalisationParams>();
  timeUpdater = StartRoutine(UpdateTime());
}

void TimeUpdate::OnDeactivate() {
  if (timeUpdater.IsRunning()) StopRoutine(timeUpdater);
}

engine::Routine TimeUpdate::UpdateTime() {
  while (true) {
    // Without the component the loop keeps running and writes nothing.
    if (paramsManager)
      paramsManager->SetParameterValue(
          "dateTime", platform::culture::FormatDateTime(platform::Current().Clock().LocalNow()));
    co_await engine::WaitSeconds{1};
  }
}
