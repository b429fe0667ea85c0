#pragma once
// The controller of the player's avatar in the home and in every location: its creation and
// first frame, its frame loop and the per-frame choice of the enemy target and of the
// interaction target that every player action works on, sneaking, the building pose, the
// lights, the arrival by vehicle, the attacks (PlayerAttacks.cpp), the work on world objects
// (PlayerInteraction.cpp), auto mode (PlayerAutoMode.cpp), and damage, death with the corpse
// box and the revival (PlayerDamage.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavPath.h"
#include "engine/resources/Sprite.h"
#include "hud/UIWeaponDurabilityController.h"
#include "locations/RequiredInstrument.h"
#include "platform/Subscription.h"
#include "startup/state/Transport.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine
namespace Velkin::General {
class Player;
}
namespace Velkin::Pallimor {
class InventoryItemBase;
class InventoryPlayer;
class Stat;
}  // namespace Velkin::Pallimor
class IInteractable;
class InstrumentController;
class InteractionObject;
class PlayerMovementController;
class VehicleController;

class PlayerMainCharacterController : public BaseCharacterController {
 public:
  struct AudioContainer {
    engine::AudioClipPtr CharacterHit;
    engine::AudioClipPtr FootStepsGround;
  };
  // A tool the player can hold: which requirement it meets, its model in the hand and its item.
  struct Instrument {
    RequiredInstrument RInstrument = RequiredInstrument::None;
    engine::Ref<engine::GameObject> InstrumentObject;
    std::shared_ptr<Velkin::Pallimor::InventoryItemBase> InstrumentBase;
  };
  struct Vehicle {
    Transport TransportType = Transport::None;
    std::string TransportPrefab;  // template resource path
  };

  static constexpr int32_t LogID = 27;
  static constexpr int32_t StoneID = 29;
  static constexpr int32_t stoneAxeID = 30;
  static constexpr int32_t ironAxeID = 131;
  static constexpr int32_t stonePickaxeID = 147;
  static constexpr int32_t ironPickaxeID = 130;
  static constexpr int32_t gasMaskID = 173;
  static constexpr std::string_view Hint_FirstCraft_AxePickaxe = "Hint_FirstCraft_AxePickaxe";
  static constexpr std::string_view Hint_Building = "Hint_Building";
  static constexpr std::string_view Hint_Auto = "Hint_Auto";
  // The straight distance below which the target bar shows, whatever the weapon's reach.
  static constexpr float kTargetBarDistance = 7.5f;
  // Search ranges outside and in auto mode.
  static constexpr float kTargetSearchRange = 7.5f;
  static constexpr float kResourcesSearchRange = 10;
  static constexpr float kAutoSearchRange = 500;
  // Auto mode fights a hunting enemy this near in a straight line and nearer than the limit by path.
  static constexpr float kAutoFightRadius = 7.5f;
  static constexpr float kAutoFightPathLimit = 12;
  // The sight test of an attack starts this high above the player's feet.
  static constexpr float kAttackRayHeight = 1.5f;
  // An approach point is looked for within this of the point just short of the enemy.
  static constexpr float kApproachRadius = 1.2f;
  // A shot still lands this far beyond the reach.
  static constexpr float kShotTolerance = 0.1f;
  static constexpr float kUnarmedRange = 1.25f;
  static constexpr float kUnarmedAttackSpeed = 1.2f;
  static constexpr int32_t kUnarmedDamage = 9;
  // The player stands at an interaction point when this near it.
  static constexpr float kInPlaceDistance = 0.2f;
  // How far an interaction point may lie from the surface, and the stop at it.
  static constexpr float kPointSnap = 0.05f;
  static constexpr float kPointStoppingDistance = 0.05f;
  static constexpr float kActivateSeconds = 1.75f;
  static constexpr float kSearchedChestSeconds = 0.25f;
  static constexpr float kFootStepVolume = 0.1f;

  using WeaponKind = UIWeaponDurabilityController::WeaponType;
  // The pair of a weapon type text: "F" or "F-S" in decimal; anything else is (-1, 0).
  struct WeaponTypePair {
    int32_t first = -1;
    int32_t second = 0;
  };
  static WeaponTypePair ParseWeaponType(std::string_view text);
  // The stopping distance of a walk to the enemy: the reach less a tenth, within 0.5..2.
  static float AttackStoppingDistance(float reach);

  static void Describe(engine::TypeDescription& t);
  // The one player of the scene; null before its creation and after its object goes.
  static PlayerMainCharacterController* Instance();
  // Raised on every damage the player takes.
  static engine::Signal<>& OnDamageTaken();
  // True while the arrival by vehicle runs; kept across scene loads.
  static bool IsArriving();
  static void IsArriving(bool arriving);

  PlayerMainCharacterController();

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnRemove() override;

  // The attack press: swings at once within reach and in sight, else walks to the enemy.
  void Attack(bool attackFlag, bool disableAuto);
  // The attack button was released; during a walk the attack ends after the next swing.
  void StopAttack();
  // The joystick took over a walk towards the enemy or the interactable.
  void StopMovingToEnemy();
  void StopMovingToInteractable();
  // The damage of one melee hit now: the melee factor for melee weapons, three times for a
  // sneak hit on unaware enemies, rounded half to even.
  int32_t HitDamage(bool sneaking) const;
  // Animation events of the swings and strokes.
  void Hit() override;
  void Shoot() override;
  void HitAtEnemy();
  void Aim();
  void Relax();
  // One landed hit or shot wears the worn weapon; a weapon gone from the hand is replaced by
  // a pocket weapon of the same kind.
  void ChangeDurabilityWeapon();
  // Stat handlers; each ignores a null stat.
  void OnWeaponSwitch(Velkin::Pallimor::Stat* stat);
  void StatMeleeDamageChanged(Velkin::Pallimor::Stat* stat);
  void StatAttackChanged(Velkin::Pallimor::Stat* stat);
  void StatAttackSpeedChanged(Velkin::Pallimor::Stat* stat);
  void StatAttackRangeChanged(Velkin::Pallimor::Stat* stat);
  void StatSpeedChanged(Velkin::Pallimor::Stat* stat);

  // The interaction press: works in place, walks to a place to work from, or refuses.
  void Interact();
  // The interaction button was released.
  void StopInteract();
  void SetInteractionFlag(bool value);
  // Wears the tool of one stroke (inventory copy first, then the worn weapon, then the pocket);
  // true when it broke or no required tool is carried.
  bool LooseInteractionDurability(IInteractable& interactable);
  // Animation events and delayed calls that end a stroke chain, a pick-up or an activation.
  void AttackCompleted();
  void PickUpOrInteractionCompleted();
  void PlayInstrumentEffect();
  // The pocket item (first skill-bar slot) and its count on the HUD.
  void PocketChange();
  void OnAddPocketItem() { PocketChange(); }
  void OnRemovedPocketItem() { PocketChange(); }
  void OnSetPocketItem() { PocketChange(); }

  // Toggles auto mode.
  void Auto();
  // Leaves auto mode; the screen may sleep again.
  void DisableAuto();

  // The vehicle stopped after a push.
  void StopArrivePush();
  // Animation events: the player's footsteps, and the end of the arrival.
  void FootR();
  void FootL();
  void ArrivalCompleted();
  // Toggles sneaking; refused with a message while hunted.
  void Sneak();
  void FindClosestTargets();
  void DeselectAllObjects();
  void HideInteractionItems();
  void ResetAttackTriggers();
  // The building window opened or closed.
  void StartBuilding();
  void EndBuilding();
  void FlashlightState(bool state, bool flashlightState, float intensity);
  void LightingState(bool state);
  // The tool check: true with the first required tool the player carries (inventory, worn
  // weapon or pocket); no tool needed leaves `usingInstrument` as the caller set it.
  bool CanInteract(IInteractable& interactable, RequiredInstrument& usingInstrument);
  bool CanInteract(IInteractable& interactable);
  // Animation events; the last two have nothing to do.
  void IdleCompleted();
  void CheckArrival() {}
  void Ressurect() {}

  // Damage through armour (hits, shots, none) and resistance (all); the damage taken. The
  // health lives in the game-state manager; a gas mask blocks toxic gas.
  int32_t TakeDamage(int32_t damage, DamageType type) override;
  // Runs once: the killing laser may call it on a player who is already dead.
  void Die() override;
  void SetStartHealth() override;
  // The share of physical damage that passes armour: clamp((100 - x) / 100, 0.2, 1) with
  // x = 21.523 ln(armour) - 9.3826, and x = 0 for no armour (never the logarithm of 0 or less).
  static float ArmourFactor(int32_t armour);
  // Stat handlers of the defence, resistance and health stats; a null stat is ignored.
  void StatDefChanged(Velkin::Pallimor::Stat* stat);
  void StatResistanceChanged(Velkin::Pallimor::Stat* stat);
  void StatHPChanged(Velkin::Pallimor::Stat* stat);
  // The carried and worn items go into the corpse box under the player, which is shown.
  void SaveCorpse();
  static std::shared_ptr<Velkin::Pallimor::InventoryItemBase> CreateItemToSaveCorps(
      const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item);
  // The drone's revival: transport, full values, the corpse box hidden, the ragdoll off.
  void Reanimate();
  // The death pop-up, 2.5 s after death.
  void DeathPopup();
  static constexpr float kDeathPopupDelay = 2.5f;

  // Characters hunting the player; never below 0.
  int32_t HuntingEnemiesCount() const { return _huntingEnemiesCount; }
  void HuntingEnemiesCount(int32_t count) { _huntingEnemiesCount = count < 0 ? 0 : count; }

  // Animator parameter hashes.
  const int32_t fAttackSpeedAnimatorHash = engine::Animator::StringToHash("AttackSpeed");
  const int32_t bAttackingAnimatorHash = engine::Animator::StringToHash("Attacking");
  const int32_t bAttackPrepareAnimatorHash = engine::Animator::StringToHash("AttackPrepare");
  const int32_t bInteractingAnimatorHash = engine::Animator::StringToHash("Interacting");
  const int32_t fInteractionSpeedHash = engine::Animator::StringToHash("InteractionSpeed");
  const int32_t iIdleAnimatorHash = engine::Animator::StringToHash("Idle");
  const int32_t tIdleChangeAnimatorHash = engine::Animator::StringToHash("IdleChangeTrigger");
  const int32_t tOnHitAnimatorHash = engine::Animator::StringToHash("HitTrigger");
  const int32_t tPickAxe1AnimatorHash = engine::Animator::StringToHash("MiningTrigger");
  const int32_t tAxe1AnimatorHash = engine::Animator::StringToHash("FellingTrigger");
  const int32_t tPickUpAnimatorHash = engine::Animator::StringToHash("PickupTrigger");
  const int32_t tInteractAnimatorHash = engine::Animator::StringToHash("ActivateTrigger");
  const int32_t tInteractPultAnimatorHash = engine::Animator::StringToHash("ActivatePult");
  const int32_t tSurveyAnimatorHash = engine::Animator::StringToHash("SurveyTrigger");
  const int32_t tBuildingBlueprintAnimatorHash = engine::Animator::StringToHash("BlueprintTrigger");
  const int32_t tAxeWreckingAnimatorHash = engine::Animator::StringToHash("AxeWreckingTrigger");
  const int32_t tPickAxeWreckingAnimatorHash = engine::Animator::StringToHash("PickAxeWreckingTrigger");
  const int32_t tFlameCutterWreckingAnimatorHash =
      engine::Animator::StringToHash("FlameCutterWreckingTrigger");
  const int32_t tCircularSawWreckingAnimatorHash =
      engine::Animator::StringToHash("CircularSawWreckingTrigger");
  const int32_t tFlameCutterWreckingInteriorAnimatorHash =
      engine::Animator::StringToHash("FlameCutterWreckingInteriorTrigger");
  const int32_t tCircularSawWreckingInteriorAnimatorHash =
      engine::Animator::StringToHash("CircularSawWreckingInteriorTrigger");
  const int32_t tInteriorWreckingAnimatorHash = engine::Animator::StringToHash("InteriorWreckingTrigger");
  const int32_t iArrivalTypeHash = engine::Animator::StringToHash("ArrivalType");
  const int32_t tArrivalHash = engine::Animator::StringToHash("ArrivalTrigger");
  const int32_t bArrivalFuelHash = engine::Animator::StringToHash("ArrivalHasFuel");

  // Scene settings.
  engine::Ref<engine::AudioSource> PlayerAudioSource;
  std::vector<std::string> EnemyTag;
  std::vector<std::string> InteractionTag;
  AudioContainer Audio;
  float targetSearchRange = 7.5f;
  float resourcesSearchRange = 10;
  engine::Ref<engine::GameObject> Head, Arms, Hands, Body, Legs, Feet;
  engine::SpritePtr NoWeaponSprite;
  std::vector<Instrument> Instruments;
  std::vector<Vehicle> Vehicles;
  engine::Ref<engine::Light> HeroSpotlight, flashlight, Lighting;
  engine::Ref<engine::GameObject> Flash1, Flash2;
  float heroSpolightIntensity = 3;
  float heroFlashlightIntensity = 3;
  engine::Ref<engine::GameObject> BuildingBlueprint;

  // Run-time state.
  engine::Ref<engine::GameObject> enemyTarget;
  engine::Ref<BaseCharacterController> enemyTargetCharacterController;
  engine::Ref<engine::GameObject> interactionTarget;
  engine::Ref<InteractionObject> interactionObject;
  engine::Ref<PlayerMovementController> movementController;
  engine::Ref<Velkin::General::Player> inventoryPlayer;
  engine::Ref<Velkin::Pallimor::InventoryPlayer> iPlayer;
  engine::Ref<engine::AudioSource> audioSource;
  int32_t currentWeaponDamage = 6;
  float currentWeaponRange = 1.5f;
  float currentAttackSpeed = 1.8f;
  int32_t currentArmorValue = 0;
  bool AutoFlag = false;
  int32_t currentWeaponFirstType = -1;
  int32_t currentWeaponSecondType = 0;
  engine::Ref<engine::GameObject> currentWeaponGO;
  WeaponKind currentWeaponType = WeaponKind::Unarmed;
  int32_t prevFirstType = -1;
  int32_t prevSecondType = 0;
  bool isGasMaskEquiped = false;
  bool AttackFlag = false;
  bool IsMovingToAttack = false;
  bool DelayedDisableAttackFlag = false;
  bool InteractionFlag = false;
  bool IsMovingToInteract = false;
  bool DelayedDisableInteractFlag = false;
  bool LockInteractionTarget = false;
  RequiredInstrument interactionCheckInstrument = RequiredInstrument::None;
  engine::Ref<InteractionObject> iteractedObject;
  int32_t calculatedDamage = 0;
  Transport currentTransport = Transport::None;
  std::string currentTransportName;
  bool isExitingBunker = false;
  float extraResistance = 0;
  float meleeDamageMultiplayer = 1;
  bool attackPrepare = false;
  bool enemyWasAttacked = false;
  bool _isSneakingAttack = false;
  bool stateFlashSav = false;
  bool Hint_FirstCraft_AxePickaxe_done = false;
  bool Hint_Building_done = false;
  bool AutoHintDone = false;
  bool AutoHintShown = false;
  int32_t takeAllTutorialState = 0;
  engine::RoutineHandle buildingRoutine;
  engine::RoutineHandle autoRoutine;
  engine::RoutineHandle arrivalRoutine;
  // The arrival vehicle and its controller.
  engine::Ref<engine::GameObject> tmpVehicle;
  engine::Ref<VehicleController> tmpvc;
  // Reused by the target search and the interaction walk.
  engine::NavPath path;

 private:
  void SubscribeStats();
  void SubscribePocket();
  void RebindEquipment();
  void FollowWeaponModel();
  // Halts the mover; a stopped walk ends in Idle.
  void StopMover();
  void ArriveOnVehicle(const Vehicle& vehicle);
  void ParkVehicle(const Vehicle& vehicle);
  engine::Routine StartArrival(bool drive);
  void EndArrival();
  void PlayFootStep();
  void WearWeapon();
  void SwapPocketIntoHand();
  void SetAttackSpeed(float speed);
  void InteractInPlace(InteractionObject& object, engine::GameObject* lookAt);
  void WalkToInteractable(InteractionObject& object);
  int32_t WreckingTrigger(RequiredInstrument tool, bool walls) const;
  void ShowTool(RequiredInstrument tool);
  void Stroke();
  InstrumentController* ToolModel(RequiredInstrument tool) const;
  void FirstTimeHints();
  bool ShouldFight() const;
  engine::Routine AutoRoutine();
  void StartOnLocation();
  void FindEnemyTarget();
  void FindInteractionTarget();
  // Whether the player can walk to a place from which to use the object.
  bool Reachable(InteractionObject& entry);
  bool CompletePathTo(const glm::vec3& point);
  const Instrument* FindInstrument(RequiredInstrument tool) const;
  engine::Routine BuildingPose();
  void PlayRandomIdle();
  void ShowSpottedMessage();

  int32_t _huntingEnemiesCount = 0;
  platform::Subscription takeAllSubscription_;
  // Interact again when the walk to the interactable arrives.
  engine::Connection interactArrival_;
  // Reused by the per-frame search, so it allocates no lists.
  std::vector<std::type_index> checkedTypes;
  std::vector<InteractionObject*> interactionList;
  std::vector<BaseCharacterController*> enemyList;
  float distancetargets = 0;
};

// In documents: {"RInstrument": 1, "InstrumentObject": {"ref": ...}, "InstrumentBase": 30}
// (the item's database id; the item database must be loaded before the document).
template <>
struct engine::FieldCodec<PlayerMainCharacterController::Instrument> {
  static bool Read(const Json& j, PlayerMainCharacterController::Instrument& out, ReferenceResolver& r);
  static Json Write(const PlayerMainCharacterController::Instrument& tool, ReferenceResolver& r);
};

// In documents: {"TransportType": 0, "TransportPrefab": "Vehicles/Moto"}.
template <>
struct engine::FieldCodec<PlayerMainCharacterController::Vehicle> {
  static bool Read(const Json& j, PlayerMainCharacterController::Vehicle& out, ReferenceResolver& r);
  static void CollectResources(const Json& j, ResourceUses& out) {
    if (j.is_object() && j.contains("TransportPrefab"))
      CollectNamedResources(j["TransportPrefab"], ResourceKind::Template, out);
  }
  static Json Write(const PlayerMainCharacterController::Vehicle& vehicle, ReferenceResolver& r);
};

// In documents: {"CharacterHit": "Sounds/Hurt", "FootStepsGround": "Sounds/Step"}.
template <>
struct engine::FieldCodec<PlayerMainCharacterController::AudioContainer> {
  static bool Read(const Json& j, PlayerMainCharacterController::AudioContainer& out, ReferenceResolver& r);
  // Every member names a clip.
  static void CollectResources(const Json& j, ResourceUses& out) {
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) CollectNamedResources(*it, ResourceKind::Clip, out);
  }
  static Json Write(const PlayerMainCharacterController::AudioContainer& audio, ReferenceResolver& r);
};
