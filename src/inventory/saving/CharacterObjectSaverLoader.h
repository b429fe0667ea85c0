#pragma once
// The character window's saver; it adds nothing.
#include "inventory/saving/ObjectSaverLoader.h"

namespace Tessaro::Inventory {

class CharacterObjectSaverLoader : public ObjectSaverLoader {};

}  // namespace Tessaro::Inventory
