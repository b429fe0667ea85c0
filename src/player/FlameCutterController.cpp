/*
 * Drives the cutting animation by setting the "Start" or "Stop" trigger on the animator, and does
 * nothing when none is assigned. The strings must match the animator's own trigger names.
 */
#include "player/FlameCutterController.h"

ENGINE_REGISTER(FlameCutterController);

void FlameCutterController::Describe(engine::TypeDescription& t) {
  t.Field("animator", &FlameCutterController::animator);
  t.Method("StartCutting", &FlameCutterController::StartCutting);
  t.Method("StopCutting", &FlameCutterController::StopCutting);
  t.Method("EmmitParticles", &FlameCutterController::EmmitParticles);
}

void FlameCutterController::StartCutting() {
  if (animator) animator->SetTrigger("Start");
}

void FlameCutterController::StopCutting() {
  if (animator) animator->SetTrigger("Stop");
}

void FlameCutterController::EmmitParticles() {}
