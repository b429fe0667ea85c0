#include "quests/RadioMessage.h"

ENGINE_REGISTER(RadioMessage);
