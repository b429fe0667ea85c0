#pragma once
// The base of every usable world object's trigger. A trigger is idle or in use; in use means it
// is the trigger manager's active trigger, so at most one trigger is in use at a time. It can be
// used only while the player is in range (by its range handler, else by the in-range flag) and
// its object may take user-interface input.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace Velkin::General {

class ITriggerRangeHandler;
class Player;

class TriggerBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  virtual bool inRange();
  virtual void inRange(bool value) { _inRange = value; }
  void OnCreate() override {}
  void OnRemove() override;
  virtual void Toggle(Player* player);
  virtual bool CanUse(Player* player);
  virtual bool CanUnUse(Player* player);
  virtual bool Use(Player* player);
  virtual bool UnUse(Player* player);
  virtual void DoVisuals() {}
  virtual void UndoVisuals() {}
  virtual void NotifyCameInRange(Player* player);
  virtual void NotifyWentOutOfRange(Player* player);
  virtual void NotifyTriggerUsed(Player* player);
  virtual void NotifyTriggerUnUsed(Player* player);
  // Makes this the active trigger (un-using the one before) and tells the callbacks.
  virtual void DoUse(Player* player);
  virtual void DoUnUse(Player* player);

  // The same with the current player.
  bool Use();
  bool UnUse();
  void Toggle();
  bool CanUse();
  bool CanUnUse();

  bool isInUse() const;
  static TriggerBase* currentTrigger();
  static Player* CurrentPlayer();

  bool useWhenPlayerComesInRange = false;
  bool blockPlayerInput = false;
  bool _inRange = false;

 protected:
  ITriggerRangeHandler* rangeHandler();
  // Active in the scene, and no input limit or one at or above the trigger's object.
  bool MayReceiveInput();

 private:
  void NotifyCallbacks(Player* player, bool used);
  engine::Ref<engine::Component> _rangeHandler;
};

}  // namespace Velkin::General
