/*
 * Watches for Q each frame and starts a coroutine that swings el around rotatePoint slice by
 * slice. Progress lives in the coroutine's locals, so overlapping swings don't disturb each
 * other's count.
 */
#include "locations/props/RotateExample.h"

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

ENGINE_REGISTER(RotateExample);

void RotateExample::Describe(engine::TypeDescription& t) {
  t.Field("el", &RotateExample::el);
  t.Field("rotatePoint", &RotateExample::rotatePoint);
  t.Field("angle", &RotateExample::angle);
}

void RotateExample::OnFrame() {
  const engine::Input* input = engine::Input::Current();
  if (input == nullptr || !input->GetKeyDown(engine::KeyCode::Q)) return;
  engine::Report(engine::LogLevel::Info, "Q");
  StartRoutine(Rotate());
}

engine::Routine RotateExample::Rotate() {
  co_await engine::WaitSeconds{0};
  constexpr float kAngle = 90;
  constexpr float kRate = 1 / 0.25f;
  float step = 0;
  float lastStep = 0;
  const auto turn = [this](float degrees) {
    // Tested for each slice, as either object may go away during the swing.
    if (!el || !rotatePoint) return;
    el->transform().RotateAround(rotatePoint->transform().LocalPosition(), engine::math::kUp, degrees);
  };
  while (step < 1) {
    // kRate is 4 per second, so 0.25 s of frame time brings step to 1.
    step += engine().Time().DeltaTime() * kRate;
    const float eased = engine::math::SmoothStep(0, 1, step);
    // Turns only by the gain since the last slice: going from 0.5 to 0.6 adds 9 degrees.
    turn(kAngle * (eased - lastStep));
    lastStep = eased;
    co_await engine::NextFrame{};
  }
  // Adds whatever the last eased value left short of 1, so the slices sum to kAngle.
  if (step > 1) turn(kAngle * (1 - lastStep));
}
