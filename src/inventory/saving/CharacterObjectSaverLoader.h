#pragma once
// The character window's saver; it adds nothing.
#include "inventory/ObjectSaverLoader.h"

namespace Tessaro::Inventory {

class CharacterObjectSaverLoader : public ObjectSaverLoader {};

}  // namespace Tessaro::Inventory
