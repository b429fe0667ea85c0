#pragma once
// A kit hero's death ends the game on the peer that owns it (or offline).
#include "starterkit/character/deaths/CharacterDie.h"

class HeroDie : public CharacterDie {
 public:
  void OnDead() override;
};
