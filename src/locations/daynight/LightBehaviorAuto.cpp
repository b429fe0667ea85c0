/*
 * Plays LightCurve in a loop on the Light of its own game object. OnActivate marks the start of
 * the cycle, and OnFrame turns the time since then into a position on the curve.
 */
#include "locations/daynight/LightBehaviorAuto.h"

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Light.h"

ENGINE_REGISTER(LightBehaviorAuto);

void LightBehaviorAuto::Describe(engine::TypeDescription& t) {
  t.Field("LightCurve", &LightBehaviorAuto::LightCurve);
  t.Field("GraphScaleX", &LightBehaviorAuto::GraphScaleX);
  t.Field("GraphScaleY", &LightBehaviorAuto::GraphScaleY);
}

void LightBehaviorAuto::OnBegin() { lightSource = gameObject().GetComponent<engine::Light>(); }

// Activating the component again restarts the curve from its beginning.
void LightBehaviorAuto::OnActivate() { startTime = engine().Time().Now(); }

void LightBehaviorAuto::OnFrame() {
  const float now = engine().Time().Now();
  const float elapsed = now - startTime;
  if (elapsed > GraphScaleX) startTime = now;  // this frame still plays the end of the cycle
  if (GraphScaleX == 0 || GraphScaleY == 0) {
    // The curve would be divided by zero: the light keeps its intensity.
    if (!scale_reported_)
      engine::Report(engine::LogLevel::Warning, "LightBehaviorAuto on " + gameObject().Name() +
                                                    ": a graph scale of 0, the light keeps its intensity");
    scale_reported_ = true;
    return;
  }
  // With GraphScaleX 4 and GraphScaleY 2, one second into the cycle reads the curve at 0.25; a
  // value of 3 there gives intensity 1.5.
  if (lightSource) lightSource->intensity = LightCurve.Evaluate(elapsed / GraphScaleX) / GraphScaleY;
}
