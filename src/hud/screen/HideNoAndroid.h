#pragma once
// Kept so the scenes' elements that carry it still find it; it does nothing.
#include "engine/Component.h"

class HideNoAndroid : public engine::Component {};
