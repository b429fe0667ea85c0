#pragma once
// The controller of the player's avatar in the home and in every location: its creation and
// first frame, its frame loop and the per-frame choice of the enemy target and of the
// interaction target that every player action works on, sneaking, the building pose and the
// lights. The attacks, the work on world objects, auto mode and death arrive with their own
// parts of the player.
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
class InteractionObject;
class PlayerMovementController;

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

  // The attack press; its steps arrive with the player's attacks.
  void Attack(bool attackFlag, bool disableAuto);
  // The joystick took over a walk towards the enemy or the interactable.
  void StopMovingToEnemy();
  void StopMovingToInteractable();
  // Leaves auto mode.
  void DisableAuto();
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
  // Reused by the target search and the interaction walk.
  engine::NavPath path;

 private:
  void StatSpeedChanged(Velkin::Pallimor::Stat& stat);
  void SubscribeStats();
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
  static Json Write(const PlayerMainCharacterController::Vehicle& vehicle, ReferenceResolver& r);
};

// In documents: {"CharacterHit": "Sounds/Hurt", "FootStepsGround": "Sounds/Step"}.
template <>
struct engine::FieldCodec<PlayerMainCharacterController::AudioContainer> {
  static bool Read(const Json& j, PlayerMainCharacterController::AudioContainer& out, ReferenceResolver& r);
  static Json Write(const PlayerMainCharacterController::AudioContainer& audio, ReferenceResolver& r);
};
