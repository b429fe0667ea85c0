/*
 * Opens the store address if one is configured, then requests the quit; the address goes first so
 * that it is handed over before the app closes.
 */
#include "startup/flow/ExitGameIfNeedUpdate.h"

#include "engine/TypeRegistry.h"
#include "platform/Services.h"

void ExitGameIfNeedUpdate::Describe(engine::TypeDescription& t) {
  t.Field("storePage", &ExitGameIfNeedUpdate::storePage);
  t.Method("Exit", &ExitGameIfNeedUpdate::Exit);
}

void ExitGameIfNeedUpdate::Exit() {
  if (!storePage.empty()) platform::Current().App().OpenAddress(storePage);
  platform::Current().App().RequestQuit();
}

ENGINE_REGISTER(ExitGameIfNeedUpdate);
