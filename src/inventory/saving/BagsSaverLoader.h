#pragma once
// The JSON saver of the bag collection; it adds nothing.
#include "inventory/saving/PlayerPrefsCollectionSaverLoader.h"

namespace Tessaro::Inventory {

class BagsSaverLoader : public Velkin::Pallimor::PlayerPrefsCollectionSaverLoader {};

}  // namespace Tessaro::Inventory
