#include "quests/Quest.h"

ENGINE_REGISTER(Quest);
