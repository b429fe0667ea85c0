#pragma once
// Marks the root object of a location's content, for the developer tools to find.
#include "engine/Component.h"

class LocationTemplate : public engine::Component {};
