/*
 * Registers one method by name, which asks the platform to quit the app.
 */
#include "startup/flow/ExitGameNoInternet.h"

#include "engine/TypeRegistry.h"
#include "platform/Services.h"

void ExitGameNoInternet::Describe(engine::TypeDescription& t) { t.Method("Exit", &ExitGameNoInternet::Exit); }

void ExitGameNoInternet::Exit() { platform::Current().App().RequestQuit(); }

ENGINE_REGISTER(ExitGameNoInternet);
