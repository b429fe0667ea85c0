#pragma once
// A held weapon model's side of a fight: its holder says what happened (a hit or a shot, a
// swing, raising the weapon to aim, lowering it) and the weapon answers with its sounds, its
// effect and its pose. Holders fetch it from the held object and skip the call without one.
class IWeapon {
 public:
  virtual ~IWeapon() = default;

  // A melee hit or a shot; true when the blow landed on an enemy.
  virtual void OnHit(bool enemyWasAttacked) = 0;
  // The swing of a melee attack.
  virtual void OnSweep() = 0;
  virtual void OnAim() = 0;
  virtual void OnRelax() = 0;
};
