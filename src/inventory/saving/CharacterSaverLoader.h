#pragma once
// The JSON saver of the character collection; it adds nothing.
#include "inventory/saving/PlayerPrefsCollectionSaverLoader.h"

namespace Tessaro::Inventory {

class CharacterSaverLoader : public Velkin::Pallimor::PlayerPrefsCollectionSaverLoader {};

}  // namespace Tessaro::Inventory
