#include "locations/CardAccessUI.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::CardAccessUI, "Velkin.Pallimor.CardAccessUI");
