/*
 * Registers MenuExit and describes only its index by name; isVisible is left out.
 */
#include "startup/flow/MenuExit.h"

#include "engine/TypeRegistry.h"

void MenuExit::Describe(engine::TypeDescription& t) { t.Field("index", &MenuExit::index); }

ENGINE_REGISTER(MenuExit);
