/*
 * Couples a slider with GameManager's time of day in both directions: OnLateFrame copies the time
 * into the slider, and the listener added in OnCreate copies a changed value back.
 */
#include "locations/daynight/CurrentTimeSlider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(CurrentTimeSlider);

void CurrentTimeSlider::Describe(engine::TypeDescription& t) {
  t.Method("UpdateCurrentTimeOfDay", &CurrentTimeSlider::UpdateCurrentTimeOfDay);
}

void CurrentTimeSlider::OnCreate() {
  _slider = gameObject().GetComponent<engine::Slider>();
  if (_slider) _slider->onValueChanged.AddListener(*this, [this](float) { UpdateCurrentTimeOfDay(); });
}

void CurrentTimeSlider::OnLateFrame() {
  const GameManager* manager = GameManager::Instance();
  // This overwrites the slider each late frame, so a dragged value lasts only once the listener
  // has stored it in the manager.
  if (manager && _slider) _slider->Value(manager->CurrentTimeOfDay());
}

void CurrentTimeSlider::UpdateCurrentTimeOfDay() {
  GameManager* manager = GameManager::Instance();
  if (manager && _slider) manager->CurrentTimeOfDay(_slider->Value());
}
