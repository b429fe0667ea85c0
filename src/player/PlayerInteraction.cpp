// The player's work on world objects: the press that works in place or walks to an interaction
// point or into the object's distance band, the action of each interaction type, the tool
// strokes that wear the tool, the end of a stroke chain, the first-time hints and the pocket.
#include <limits>

#include "analytics/DevToDevVorlane.h"
#include "building/file/BuildingCollection.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/InventoryItemBase.h"
#include "locations/InstrumentController.h"
#include "locations/InteractionObject.h"
#include "locations/containers/ContainerObject.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"

namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryManager;

// Falls back to the raw term both when no platform services are installed and when the term has no
// translation, so the HUD always receives some text.
std::string Translated(std::string_view term) {
  if (!platform::Installed()) return std::string(term);
  return platform::Current().Localisation().Translate(term).value_or(std::string(term));
}

// Worn out: gone from where it was, or nothing left of it.
bool Broken(const Velkin::Pallimor::InventoryItemBase& item, bool gone) {
  // A maximum durability of 0 means the item does not wear, so its percentage is not looked at;
  // such an item counts as broken only when it is gone.
  return gone || (item.MaxDurability() > 0 && item.DurabilityPercentage() <= 0);
}

}  // namespace

// Runs on the press and again when a walk started by WalkToInteractable arrives. Both times it
// measures the distance afresh, so arriving is no special case: the player now stands close enough
// and the in-place branch is taken.
void PlayerMainCharacterController::Interact() {
  PlayerMovementController* mover = movementController.Get();
  if (mover == nullptr || IsArriving() || mover->State == State::Dead || mover->State == State::Interacting)
    return;
  interactArrival_.Disconnect();
  if (!interactionTarget) {
    InteractionFlag = false;
    return;
  }
  if (mover->isSneaking) mover->Sneak();
  if (mover->State == State::Attacking) {
    AttackFlag = false;  // the press ends a held attack
    return;
  }
  // Stroke, PlayInstrumentEffect and FollowWeaponModel read interactionObject later, while the
  // animation runs. It is set even for an object that is then walked to; iteractedObject is set
  // only once work starts in place.
  interactionObject = interactionTarget->GetComponent<InteractionObject>();
  if (!interactionObject || !interactionObject->CanInteract()) return;
  InteractionObject& object = *interactionObject;
  const glm::vec3 here = transform().Position();
  const auto& points = object.GetInteractionPositions();
  engine::GameObject* lookAt = nullptr;
  bool inPlace = false;
  // The first point in list order within kInPlaceDistance wins, not the nearest one. Its own
  // look-at point is used if it has one, otherwise the object point.
  for (const InteractionPoint& point : points) {
    if (!point.InteractionPosition) continue;
    if (engine::math::Distance(point.InteractionPosition->transform().Position(), here) <= kInPlaceDistance) {
      inPlace = true;
      lookAt = point.LookAtPoint ? point.LookAtPoint.Get() : &object.GetObjectPoint().gameObject();
      break;
    }
  }
  const glm::vec3 objectPoint = object.GetObjectPoint().Position();
  const float minimum = object.GetMinimumInteractionDistance();
  const float maximum = object.GetMaximumInteractionDistance();
  // The distance band counts only for objects without any points, and both ends belong to it: with
  // 1 and 2, a player at exactly 1 or 2 works in place and one at 0.9 or 2.1 walks. An object
  // whose points are all unset is never worked in place.
  if (points.empty()) {
    const float d = engine::math::Distance(objectPoint, here);
    inPlace = minimum <= d && d <= maximum;
    lookAt = &object.GetObjectPoint().gameObject();
  }
  if (inPlace) {
    InteractInPlace(object, lookAt);
    return;
  }
  WalkToInteractable(object);
}

// Expects a movement controller and an object that has passed CanInteract; Interact checks both.
// Starts the animation for the type. For tool work the object is not applied here: that happens in
// Stroke, once per stroke.
void PlayerMainCharacterController::InteractInPlace(InteractionObject& object, engine::GameObject* lookAt) {
  PlayerMovementController& mover = *movementController;
  StopMover();
  // InteractionFlag decides in AttackCompleted whether another stroke follows. Auto mode and a
  // fresh press set it. After a walk it is set only if StopInteract was not called on the way.
  if (AutoFlag) {
    InteractionFlag = true;
    IsMovingToInteract = false;
  } else if (IsMovingToInteract) {
    InteractionFlag = !DelayedDisableInteractFlag;  // a release during the walk: one stroke
    IsMovingToInteract = false;
  } else {
    InteractionFlag = true;
  }
  iteractedObject = &object;
  // Outside auto mode the lock keeps FindInteractionTarget from replacing the target during the
  // work. AttackCompleted and PickUpOrInteractionCompleted release it, as do the cases below that
  // need no lock.
  LockInteractionTarget = true;
  engine::GameObject* target = &object.gameObject();
  RequiredInstrument tool = RequiredInstrument::None;
  switch (object.GetInteractionType()) {
    case InteractionType::PickUp:
      if (!object.CheckInventory()) {
        if (Status* hud = Status::Instance())
          hud->AddMessage(Translated("Inventory_Popup/IsFull_Inventories"));
        if (DevToDevVorlane* analytics = DevToDevVorlane::Instance())
          analytics->GetObject(object.Name(), false);
        return;
      }
      object.ApplyIteraction();
      // Comes after the object has been applied, so the hints see the item counts as the pick-up
      // left them.
      FirstTimeHints();
      mover.Interact(target, tPickUpAnimatorHash, true, lookAt);
      return;
    case InteractionType::Mining:
    case InteractionType::Felling:
      // Besides the yes or no, the call writes the tool it found into tool, which picks the model
      // to show below.
      if (!CanInteract(object, tool)) {
        InteractionFlag = false;
        return;
      }
      if (animator) animator->SetBool(bInteractingAnimatorHash, true);
      ShowTool(tool);
      mover.Interact(
          target,
          object.GetInteractionType() == InteractionType::Mining ? tPickAxe1AnimatorHash : tAxe1AnimatorHash,
          true, lookAt);
      return;
    case InteractionType::Interacting:
      mover.Interact(target, tInteractAnimatorHash, true, lookAt);
      object.ApplyIteraction();
      // The method is named by a string, which matches the name registered in Describe; a rename
      // has to change both.
      Invoke("PickUpOrInteractionCompleted", kActivateSeconds);
      return;
    case InteractionType::Chest: {
      object.ApplyIteraction();
      auto* container = dynamic_cast<ContainerObject*>(&object);
      // A container not yet searched plays the survey animation and gives up the lock at once. A
      // searched one, or a chest object that is no ContainerObject, skips the survey and finishes
      // by timer.
      if (container != nullptr && !container->IsCheked) {
        const float time = object.GetInteractionTime();
        // The speed is the inverse of the interaction time, so 4 gives 0.25 and 0.5 gives 2. A
        // time of zero or less would divide badly and plays at speed 1.
        if (animator) animator->SetFloat(fInteractionSpeedHash, time > 0 ? 1 / time : 1);
        mover.Interact(target, tSurveyAnimatorHash, false, lookAt);
        LockInteractionTarget = false;
      } else {
        if (animator) animator->SetBool(bInteractingAnimatorHash, true);
        Invoke("PickUpOrInteractionCompleted", kSearchedChestSeconds);
      }
      return;
    }
    case InteractionType::None:
      LockInteractionTarget = false;
      object.ApplyIteraction();
      return;
    case InteractionType::WreckingWalls:
    case InteractionType::WreckingInterior: {
      if (!CanInteract(object, tool)) {
        InteractionFlag = false;
        return;
      }
      if (animator) animator->SetBool(bInteractingAnimatorHash, true);
      ShowTool(tool);
      const bool walls = object.GetInteractionType() == InteractionType::WreckingWalls;
      const int32_t trigger = WreckingTrigger(tool, walls);
      if (trigger == 0) return;
      mover.Interact(target, trigger, true, lookAt);
      // The flame cutter model has an animation of its own, started by message.
      // HideInteractionItems sends the matching stop when the work ends.
      if (tool == RequiredInstrument::FlameCutter) {
        if (const Instrument* cutter = FindInstrument(tool); cutter && cutter->InstrumentObject)
          cutter->InstrumentObject->SendMessage(walls ? "StartAnimation" : "StartLowAnimation");
      }
      return;
    }
    case InteractionType::InteractingELock:
      mover.Interact(target, tInteractPultAnimatorHash, true, lookAt);
      return;
  }
}

// Stone and iron versions share a trigger, and axes and pickaxes also share the interior one; the
// saw and the flame cutter have one each for walls and interior. 0 means the tool has no wrecking
// animation, and the caller then starts none.
int32_t PlayerMainCharacterController::WreckingTrigger(RequiredInstrument tool, bool walls) const {
  switch (tool) {
    case RequiredInstrument::StoneAxe:
    case RequiredInstrument::IronAxe: return walls ? tAxeWreckingAnimatorHash : tInteriorWreckingAnimatorHash;
    case RequiredInstrument::StonePickaxe:
    case RequiredInstrument::IronPickaxe:
      return walls ? tPickAxeWreckingAnimatorHash : tInteriorWreckingAnimatorHash;
    case RequiredInstrument::CircularSaw:
      return walls ? tCircularSawWreckingAnimatorHash : tCircularSawWreckingInteriorAnimatorHash;
    case RequiredInstrument::FlameCutter:
      return walls ? tFlameCutterWreckingAnimatorHash : tFlameCutterWreckingInteriorAnimatorHash;
    default: return 0;
  }
}

// Swaps the weapon in the hand for the tool model. AttackCompleted swaps them back.
void PlayerMainCharacterController::ShowTool(RequiredInstrument tool) {
  if (const Instrument* instrument = FindInstrument(tool); instrument && instrument->InstrumentObject)
    instrument->InstrumentObject->SetActive(true);
  if (currentWeaponGO) currentWeaponGO->SetActive(false);
}

// Picks a place to stand, sends the mover there and leaves the rest to Interact on arrival. If no
// place can be found, nothing is started and the press has no effect.
void PlayerMainCharacterController::WalkToInteractable(InteractionObject& object) {
  PlayerMovementController& mover = *movementController;
  if (IsMovingToInteract) return;  // the walk goes on
  InteractionFlag = false;
  auto& navigation = engine().Module<engine::NavigationService>().navigation();
  const glm::vec3 here = transform().Position();
  std::optional<glm::vec3> destination;
  float stopping = kPointStoppingDistance;
  const auto& points = object.GetInteractionPositions();
  if (!points.empty()) {
    float best = std::numeric_limits<float>::infinity();
    for (const InteractionPoint& point : points) {
      if (!point.InteractionPosition) continue;
      const glm::vec3 stand = point.InteractionPosition->transform().Position();
      // The point is snapped to the walkable area only to test the path. The walk itself goes to
      // the point as placed, since Interact measures the distance to that.
      auto hit = navigation.SamplePosition(stand, kPointSnap);
      if (!hit || !CompletePathTo(hit->position)) continue;
      // CompletePathTo leaves its result in the member path, so the length is summed before the
      // next point overwrites it. The walking length decides: a point 2 away behind a wall with a
      // path of 9 loses to one with a path of 5.
      float length = 0;
      for (size_t i = 1; i < path.corners.size(); ++i)
        length += engine::math::Distance(path.corners[i - 1], path.corners[i]);
      if (length < best) {
        best = length;
        destination = stand;
      }
    }
  } else {
    const glm::vec3 objectPoint = object.GetObjectPoint().Position();
    const glm::vec3 dir = engine::math::Normalize(here - objectPoint);
    const float d = engine::math::Distance(objectPoint, here);
    const float minimum = object.GetMinimumInteractionDistance();
    const float maximum = object.GetMaximumInteractionDistance();
    // Too close: step back to the middle of the band. With 1 and 3 the search centre lies 2 from
    // the object with a radius of 1, so a hit stays between 1 and 3 from it.
    if (d < minimum) {
      auto hit =
          navigation.SamplePosition(objectPoint + dir * ((minimum + maximum) / 2), (maximum - minimum) / 2);
      if (hit) destination = hit->position;
    } else if (auto hit = navigation.SamplePosition(objectPoint + dir * 0.1f, maximum - 0.1f)) {
      destination = hit->position;
      // The engine's clamp tests the minimum first, so a tiny maximum cannot cross the bounds.
      stopping = engine::math::Clamp(maximum - engine::math::Distance(objectPoint, hit->position) - 0.1f,
                                     kPointStoppingDistance, maximum - 0.2f);
    }
  }
  if (!destination) return;
  // A release remembered from an earlier walk must not cut this one to a single stroke.
  if (!IsMovingToInteract) DelayedDisableInteractFlag = false;
  glm::vec3 goal = *destination;
  // A stopping distance beyond the goal would end the walk before it began. The goal is pushed on
  // by that distance: 1 away with a stopping distance of 1.5 becomes 2.5 away, so the player halts
  // at the original goal.
  if (stopping > engine::math::Distance(here, goal)) goal += engine::math::Normalize(goal - here) * stopping;
  IsMovingToInteract = true;
  mover.MoveTo(goal, stopping);
  interactArrival_ = mover.OnDestinationReached.Connect(*this, [this] { Interact(); });
}

void PlayerMainCharacterController::StopInteract() {
  // Remembers a release during the walk, because InteractionFlag is set only at the end of it;
  // InteractInPlace reads this on arrival.
  DelayedDisableInteractFlag = IsMovingToInteract;
  if (AutoFlag) {
    DisableAuto();
  } else {
    InteractionFlag = false;
  }
}

// Forgets the purpose of the walk but does not stop the mover; use StopMover for that.
void PlayerMainCharacterController::StopMovingToInteractable() {
  IsMovingToInteract = false;
  interactArrival_.Disconnect();
}

// One blow on the object; interactionObject must be set. The tool is looked up again after the
// object is applied, and work that needs no tool skips effects and wear.
void PlayerMainCharacterController::Stroke() {
  InteractionObject& object = *interactionObject;
  object.ApplyIteraction();
  RequiredInstrument tool = RequiredInstrument::None;
  if (CanInteract(object, tool) && tool != RequiredInstrument::None) {
    if (InstrumentController* model = ToolModel(tool)) {
      model->EmmitParticles();
      model->PlayOnHitAudio();
    }
    if (LooseInteractionDurability(object)) {
      if (Status* hud = Status::Instance())
        hud->AddMessage(Translated("EventShowMessage/Message_ToolWasBroken"));
      // With the flag down, AttackCompleted ends the chain instead of letting the next stroke
      // follow.
      InteractionFlag = false;
    }
  }
  FirstTimeHints();
}

InstrumentController* PlayerMainCharacterController::ToolModel(RequiredInstrument tool) const {
  const Instrument* instrument = FindInstrument(tool);
  return instrument && instrument->InstrumentObject
             ? instrument->InstrumentObject->GetComponent<InstrumentController>()
             : nullptr;
}

// Wears one item per call: the first required tool found in the inventory, the weapon slot or the
// pocket, in that order. Returns true when that item is used up, false when it survives or no tool
// is needed. A change of 5 lowers the durability by 5.
bool PlayerMainCharacterController::LooseInteractionDurability(IInteractable& interactable) {
  const auto& required = interactable.GetRequiredInstruments();
  if (required.empty() || required.front() == RequiredInstrument::None) return false;
  const int32_t change = interactable.GetInstrumentDurabilityChange();
  for (RequiredInstrument tool : required) {
    const Instrument* instrument = FindInstrument(tool);
    if (instrument == nullptr || !instrument->InstrumentBase) continue;
    const uint32_t id = instrument->InstrumentBase->ID();
    if (auto item = InventoryManager::FindItemInventory(id)) {
      item->ChangeDurability(-change);
      // An item without a collection after the change has left the inventory, which counts as
      // broken whatever its percentage says.
      return Broken(*item, item->collection() == nullptr);
    }
    if (auto weapon = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon);
        weapon && weapon->ID() == id) {
      weapon->ChangeDurability(-change);
      // The slot is read again after the change: if it no longer holds this weapon, the wear has
      // removed it. The HUD bar is updated only for a weapon that is still there.
      const bool gone = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon) != weapon;
      if (Broken(*weapon, gone)) return true;
      if (Status* hud = Status::Instance())
        hud->UpdateWeaponDurability(weapon->DurabilityPercentage(), currentWeaponType, false);
      return false;
    }
    if (auto pocket = InventoryManager::GetCurrentSkillbarItem(); pocket && pocket->ID() == id) {
      pocket->ChangeDurability(-change);
      return Broken(*pocket, InventoryManager::GetCurrentSkillbarItem() != pocket);
    }
  }
  // None of the required tools is carried, which for the caller is the same as a broken one: the
  // work stops.
  return true;
}

// Ends a stroke. While the button is held and the object can still be worked with a carried tool,
// it changes nothing and the chain goes on; otherwise it puts the weapon back and leaves the work
// pose.
void PlayerMainCharacterController::AttackCompleted() {
  PlayerMovementController* mover = movementController.Get();
  if (mover == nullptr || mover->State != State::Interacting) return;
  auto workable = [this] {
    return iteractedObject && iteractedObject->CanInteract() && CanInteract(*iteractedObject);
  };
  if (InteractionFlag && workable()) return;  // the next stroke follows
  if (animator) animator->SetBool(bInteractingAnimatorHash, false);
  mover->hitPerformed = true;
  InteractionFlag = false;
  mover->SetWeapon(currentWeaponFirstType, currentWeaponSecondType, false);
  HideInteractionItems();
  if (currentWeaponGO) currentWeaponGO->SetActive(true);
  // The lock stays if the object can still be worked, so the next press goes on with the same
  // object instead of a newly chosen neighbour.
  if (!workable()) LockInteractionTarget = false;
}

// Ends work that has no stroke chain, so unlike AttackCompleted it checks no state and always
// releases the lock.
void PlayerMainCharacterController::PickUpOrInteractionCompleted() {
  InteractionFlag = false;
  if (animator) animator->SetBool(bInteractingAnimatorHash, false);
  if (movementController) movementController->hitPerformed = true;
  LockInteractionTarget = false;
}

void PlayerMainCharacterController::PlayInstrumentEffect() {
  if (!interactionObject) return;
  RequiredInstrument tool = RequiredInstrument::None;
  if (!CanInteract(*interactionObject, tool) || tool == RequiredInstrument::None) return;
  if (InstrumentController* model = ToolModel(tool)) model->EmmitParticles();
}

// Each hint comes up at most once. The done flags are set even without a HUD, so a hint missed
// that way is not made up later.
void PlayerMainCharacterController::FirstTimeHints() {
  if (Hint_Building_done && Hint_FirstCraft_AxePickaxe_done) return;
  const uint32_t logs = InventoryManager::GetItemCount(LogID, false);
  const uint32_t stones = InventoryManager::GetItemCount(StoneID, false);
  Status* hud = Status::Instance();
  if (logs >= 10 && !Hint_Building_done && engine().Scenes().ActiveScene().name == "Level01") {
    // A player who already has buildings is not shown the hint, but it still counts as done.
    if (hud != nullptr && BuildingCollection::Load().buildingItems.empty()) hud->EnableBuildingtHint();
    Hint_Building_done = true;
  }
  if (stones >= 3 && logs >= 3 && !Hint_FirstCraft_AxePickaxe_done) {
    if (hud != nullptr) hud->EnableCraftHint();
    Hint_FirstCraft_AxePickaxe_done = true;
  }
}

void PlayerMainCharacterController::PocketChange() {
  auto item = InventoryManager::GetCurrentSkillbarItem();
  uint32_t count = 0;
  // The count covers all of the item's kind in the skillbar, not just the current slot. An empty
  // slot sends a null item with 0, which clears the display.
  if (item && iPlayer && iPlayer->_skillbarCollection)
    count = iPlayer->_skillbarCollection->GetItemCount(item->ID());
  if (Status* hud = Status::Instance()) hud->SetPocket(item, count);
}

void PlayerMainCharacterController::SetInteractionFlag(bool value) { InteractionFlag = value; }
