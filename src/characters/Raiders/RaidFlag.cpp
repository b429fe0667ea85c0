/*
 * Subscribes to the wall-hit signal on activation, writes the key on a hit if it is missing, and
 * unsubscribes on deactivation.
 */
#include "characters/Raiders/RaidFlag.h"

#include "locations/neighbor/AnothersWallObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(RaidFlag);

void RaidFlag::SetFlag() {
  if (!GP_PlayerPrefs::HasKey(kKey)) GP_PlayerPrefs::SetInt(kKey, 1);
}

void RaidFlag::OnActivate() {
  connection_ = AnothersWallObject::OnHit().Connect(*this, [] { SetFlag(); });
}

void RaidFlag::OnDeactivate() { connection_.Disconnect(); }
