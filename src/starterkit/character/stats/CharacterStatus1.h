#pragma once
// The stats with their frame step: regeneration once a second, death at zero health, level-ups
// and the state sent to the peers. The kit's characters carry this one; it is found wherever
// the stats are looked up as CharacterStatus.
#include "starterkit/character/stats/CharacterStatus.h"

class CharacterStatus1 : public CharacterStatus {
 public:
  void OnBegin() override;
  void OnFrame() override;
};
