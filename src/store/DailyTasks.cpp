/*
 * Registers the component with the engine; its behaviour is inline in the header.
 */
#include "store/DailyTasks.h"

ENGINE_REGISTER(DailyTasks);
