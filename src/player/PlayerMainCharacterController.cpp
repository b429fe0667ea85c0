/*
 * Runs the player character: it sets up the components and stat handlers, starts the player on a
 * location, and each frame picks the closest enemy and the closest usable object. OnCreate gathers
 * the components before it subscribes, since some handlers are called at once, and OnBegin then
 * decides whether the player arrives on a vehicle. Each frame OnFrame fills the target fields,
 * which the attack and interaction code read, and marks the chosen targets for the HUD. The state
 * of the movement controller together with the held and lock flags decides whether a target may
 * change. The rest covers the building pose, the lights, the idle animations and the reading and
 * writing of the record types.
 */
#include "player/PlayerMainCharacterController.h"

#include <algorithm>
#include <optional>

#include "characters/Ragdoll/RagdollDie.h"
#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Light.h"
#include "hud/AudioSettings.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/DatabaseReference.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/Stat.h"
#include "locations/InteractionObject.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(PlayerMainCharacterController);

namespace {

using State = BaseMovementController::CharacterState;
using Velkin::Pallimor::InventoryManager;

// State that belongs to no single player object, so it outlives the player when a scene changes.
struct SharedState {
  engine::Signal<> onDamageTaken;
  bool isArriving = false;
};

// Keeps the state with the platform services if there are any, otherwise in a static. Call it for
// each use instead of keeping the reference: once services are installed it returns another
// object.
SharedState& Shared() {
  if (platform::Installed()) return platform::Current().State<SharedState>();
  static SharedState without_services;
  return without_services;
}

// An empty result covers both missing services and a missing translation; the caller chooses the
// fallback text.
std::optional<std::string> Translation(std::string_view term) {
  if (!platform::Installed()) return std::nullopt;
  return platform::Current().Localisation().Translate(term);
}

int32_t RandomIdle() { return platform::Installed() ? platform::Current().Random().Range(0, 5) : 0; }

bool HasTag(const std::vector<std::string>& tags, const engine::GameObject& object) {
  return std::find(tags.begin(), tags.end(), object.Tag()) != tags.end();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The strings are the names under which fields are stored and methods are called by name, for
// example through Invoke. Renaming a member leaves them valid; changing a string breaks whatever
// refers to it.
void PlayerMainCharacterController::Describe(engine::TypeDescription& t) {
  BaseCharacterController::Describe(t);
  t.Field("PlayerAudioSource", &PlayerMainCharacterController::PlayerAudioSource);
  t.Field("EnemyTag", &PlayerMainCharacterController::EnemyTag);
  t.Field("InteractionTag", &PlayerMainCharacterController::InteractionTag);
  t.Field("Audio", &PlayerMainCharacterController::Audio);
  t.Field("targetSearchRange", &PlayerMainCharacterController::targetSearchRange);
  t.Field("resourcesSearchRange", &PlayerMainCharacterController::resourcesSearchRange);
  t.Field("Head", &PlayerMainCharacterController::Head);
  t.Field("Arms", &PlayerMainCharacterController::Arms);
  t.Field("Hands", &PlayerMainCharacterController::Hands);
  t.Field("Body", &PlayerMainCharacterController::Body);
  t.Field("Legs", &PlayerMainCharacterController::Legs);
  t.Field("Feet", &PlayerMainCharacterController::Feet);
  t.Field("NoWeaponSprite", &PlayerMainCharacterController::NoWeaponSprite);
  t.Field("Instruments", &PlayerMainCharacterController::Instruments);
  t.Field("Vehicles", &PlayerMainCharacterController::Vehicles);
  t.Field("HeroSpotlight", &PlayerMainCharacterController::HeroSpotlight);
  t.Field("flashlight", &PlayerMainCharacterController::flashlight);
  t.Field("Lighting", &PlayerMainCharacterController::Lighting);
  t.Field("Flash1", &PlayerMainCharacterController::Flash1);
  t.Field("Flash2", &PlayerMainCharacterController::Flash2);
  t.Field("heroSpolightIntensity", &PlayerMainCharacterController::heroSpolightIntensity);
  t.Field("heroFlashlightIntensity", &PlayerMainCharacterController::heroFlashlightIntensity);
  t.Field("BuildingBlueprint", &PlayerMainCharacterController::BuildingBlueprint);
  t.Method("DeathPopup", &PlayerMainCharacterController::DeathPopup);
  t.Method("IdleCompleted", &PlayerMainCharacterController::IdleCompleted);
  t.Method("Hit", &PlayerMainCharacterController::Hit);
  t.Method("Shoot", &PlayerMainCharacterController::Shoot);
  t.Method("HitAtEnemy", &PlayerMainCharacterController::HitAtEnemy);
  t.Method("Aim", &PlayerMainCharacterController::Aim);
  t.Method("Relax", &PlayerMainCharacterController::Relax);
  t.Method("AttackCompleted", &PlayerMainCharacterController::AttackCompleted);
  t.Method("PickUpOrInteractionCompleted", &PlayerMainCharacterController::PickUpOrInteractionCompleted);
  t.Method("PlayInstrumentEffect", &PlayerMainCharacterController::PlayInstrumentEffect);
  t.Method("FootR", &PlayerMainCharacterController::FootR);
  t.Method("FootL", &PlayerMainCharacterController::FootL);
  t.Method("ArrivalCompleted", &PlayerMainCharacterController::ArrivalCompleted);
  t.Method("CheckArrival", &PlayerMainCharacterController::CheckArrival);
  t.Method("Ressurect", &PlayerMainCharacterController::Ressurect);
}

// Null without a running engine or before a player has registered itself in OnCreate, so callers
// have to test it.
PlayerMainCharacterController* PlayerMainCharacterController::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? dynamic_cast<PlayerMainCharacterController*>(
                 e->InstanceOf(std::type_index(typeid(PlayerMainCharacterController))))
           : nullptr;
}

engine::Signal<>& PlayerMainCharacterController::OnDamageTaken() { return Shared().onDamageTaken; }

bool PlayerMainCharacterController::IsArriving() { return Shared().isArriving; }

void PlayerMainCharacterController::IsArriving(bool arriving) { Shared().isArriving = arriving; }

PlayerMainCharacterController::PlayerMainCharacterController() {
  // The search empties these lists each frame but keeps their memory. The sizes are no limits; a
  // longer list just allocates once more.
  checkedTypes.reserve(16);
  interactionList.reserve(64);
  enemyList.reserve(64);
}

// ---- Creation and first frame

void PlayerMainCharacterController::OnCreate() {
  BaseCharacterController::OnCreate();
  // The first player wins: a second one goes with its object and does nothing more.
  if (PlayerMainCharacterController* first = Instance(); first != nullptr && first != this) {
    engine::Remove(&gameObject());
    return;
  }
  // Comes after the test for a first player, so a second one can never take over the registration.
  engine().SetInstance(std::type_index(typeid(PlayerMainCharacterController)), this);
  if (animator) animator->SetFloat(fAttackSpeedAnimatorHash, currentAttackSpeed);
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  // The settings may hand back another source, so PlayerAudioSource is set only after this.
  if (AudioSettings* settings = AudioSettings::Instance())
    audioSource = settings->SetMixerSound(audioSource.Get());
  PlayerAudioSource = audioSource;
  // These components have to be in place before SubscribeStats: it calls handlers straight away,
  // and StatSpeedChanged, for one, does nothing without the movement controller, which would lose
  // the starting speed.
  movementController = gameObject().GetComponent<PlayerMovementController>();
  iPlayer = gameObject().GetComponent<Velkin::Pallimor::InventoryPlayer>();
  inventoryPlayer = gameObject().GetComponent<Velkin::General::Player>();
  if (auto* players = Velkin::General::PlayerManager::instance())
    players->currentPlayer(inventoryPlayer.Get());
  SubscribeStats();
  SubscribePocket();
  // The body animates; death calls the switch, which needs no frame steps.
  if (auto* ragdoll = gameObject().GetComponent<RagdollDie>()) ragdoll->Enabled(false);
  // Loading the done flags keeps hints from earlier sessions from coming up again.
  Hint_Building_done = PlayerPrefsX::GetBool(Hint_Building);
  Hint_FirstCraft_AxePickaxe_done = PlayerPrefsX::GetBool(Hint_FirstCraft_AxePickaxe);
}

// The inventory window holds the stat definitions, so without it, or without the inventory
// components, no stat is followed at all.
void PlayerMainCharacterController::SubscribeStats() {
  auto* window = Tessaro::Inventory::InventoryWindow::Instance();
  if (!inventoryPlayer || !iPlayer || window == nullptr) return;
  using Handler = void (PlayerMainCharacterController::*)(Velkin::Pallimor::Stat*);
  // Armour and resistance already worn count from the start; health comes with its own saves.
  struct Subscription {
    const std::shared_ptr<Velkin::Pallimor::StatDefinition>* definition;
    Handler handler;
    bool callNow;
  };
  // The table points at the definitions in the window instead of copying the shared pointers; it
  // is used only within this call.
  const Subscription subscriptions[] = {
      {&window->statWeaponType, &PlayerMainCharacterController::OnWeaponSwitch, true},
      {&window->statSpeed, &PlayerMainCharacterController::StatSpeedChanged, true},
      {&window->statDamageColdWeapons, &PlayerMainCharacterController::StatMeleeDamageChanged, true},
      {&window->statDef, &PlayerMainCharacterController::StatDefChanged, true},
      {&window->statResistanceDamage, &PlayerMainCharacterController::StatResistanceChanged, true},
      {&window->statHP, &PlayerMainCharacterController::StatHPChanged, false}};
  for (const Subscription& entry : subscriptions) {
    // Copied out because the connected lambda outlives the table.
    const Handler handler = entry.handler;
    // A definition left unset, or a stat this player lacks, is skipped without touching the
    // others.
    if (!*entry.definition) continue;
    Velkin::Pallimor::Stat* stat = iPlayer->stats.Get(**entry.definition);
    if (stat == nullptr) continue;
    stat->OnValueChanged.Connect(
        *this, [this, handler](Velkin::Pallimor::Stat& changed) { (this->*handler)(&changed); });
    // The signal reports only later changes, so the value already present is passed to the handler
    // once by hand.
    if (entry.callNow) (this->*handler)(stat);
  }
}

// Any change in the skillbar refreshes the pocket display. The closing call shows the starting
// state, and runs even without a skillbar so that the display is emptied.
void PlayerMainCharacterController::SubscribePocket() {
  Velkin::Pallimor::ItemCollectionBase* skillbar = iPlayer ? iPlayer->_skillbarCollection.Get() : nullptr;
  if (skillbar != nullptr) {
    skillbar->OnAddedItem.Connect(*this, [this](const auto&, uint32_t, bool) { OnAddPocketItem(); });
    skillbar->OnRemovedItem.Connect(
        *this, [this](const auto&, uint32_t, uint32_t, uint32_t) { OnRemovedPocketItem(); });
    skillbar->OnSetItem.Connect(*this, [this](uint32_t, const auto&) { OnSetPocketItem(); });
  }
  PocketChange();
}

void PlayerMainCharacterController::StatSpeedChanged(Velkin::Pallimor::Stat* stat) {
  if (!movementController || stat == nullptr) return;
  const float value = stat->currentValue();
  // The stat is a percentage: 120 gives a factor of 1.2 and 50 gives 0.5. Values of 1 or less,
  // including an unset 0, give the normal speed, so that the player cannot be frozen in place.
  movementController->MovingSpeedMultiplayer = value > 1 ? value / 100 : 1;
  movementController->UpdateSpeed();
}

void PlayerMainCharacterController::OnBegin() {
  BaseCharacterController::OnBegin();
  path = engine::NavPath{};
  if (LocationSettings::Instance() != nullptr) {
    StartOnLocation();
  } else {
    // The arriving flag is shared and survives a scene change, so a scene without a location has
    // to clear it; otherwise OnFrame would keep skipping the target search.
    IsArriving(false);
  }
  // During an arrival the frame step does not search for targets, so marks already shown would
  // stay on.
  if (IsArriving()) DeselectAllObjects();
  RebindEquipment();
  takeAllTutorialState = GP_PlayerPrefs::GetInt("Inventory_HintBox_TakeAll", 0);
  AutoHintDone = PlayerPrefsX::GetBool(Hint_Auto);
}

// Needs an existing LocationSettings, which OnBegin checks. First moves a player who leaves the
// bunker to its entrance, then settles whether a vehicle brings the player in.
void PlayerMainCharacterController::StartOnLocation() {
  LocationSettings& location = *LocationSettings::Instance();
  isExitingBunker = PlayerPrefsX::GetBool("BunkerEnter");
  if (isExitingBunker && location.BunkerEnterPosition) {
    // The agent is off while the transform jumps, so that it takes up its place at the bunker
    // entrance instead of holding on to the old one.
    if (navAgent) navAgent->Enabled(false);
    transform().Position(location.BunkerEnterPosition->transform().Position());
    if (FollowTarget* follower = FollowTarget::Instance()) follower->LookAt(transform().Position());
    if (navAgent) navAgent->Enabled(true);
    // The stored mark is used up here, but isExitingBunker keeps its value, since the vehicle part
    // below still needs it.
    PlayerPrefsX::SetBool("BunkerEnter", false);
  }
  const GameManager* manager = GameManager::Instance();
  // Without a game manager the travel counts as on foot, which ends in no arrival.
  const Transport transport = manager ? manager->travelTransport : Transport::None;
  if (!location.CanArrive || transport == Transport::None) {
    IsArriving(false);
    return;
  }
  if (transport != Transport::Moto) return;  // the other vehicles leave IsArriving as it is
  const auto vehicle = std::find_if(Vehicles.begin(), Vehicles.end(),
                                    [](const Vehicle& v) { return v.TransportType == Transport::Moto; });
  // A vehicle that is not listed, or has no prefab, cannot be ridden in, so the player simply
  // starts on the spot.
  if (vehicle == Vehicles.end() || vehicle->TransportPrefab.empty()) {
    IsArriving(false);
  } else if (isExitingBunker) {
    IsArriving(false);
    ParkVehicle(*vehicle);
  } else {
    ArriveOnVehicle(*vehicle);
  }
}

// Pairs slots and binders by position, so their order must agree; the first pair is the weapon, as
// FollowWeaponModel relies on. If one list is longer, its surplus is left alone.
void PlayerMainCharacterController::RebindEquipment() {
  if (!iPlayer || !iPlayer->_characterUI) return;
  const auto& slots = iPlayer->_characterUI->equippableSlots();
  auto& binders = iPlayer->equipmentBinders();
  for (size_t i = 0; i < slots.size() && i < binders.size(); ++i) binders[i].equippableSlot = slots[i];
}

void PlayerMainCharacterController::OnActivate() {
  if (!platform::Installed()) return;
  // Setting the state to 1 lets the next frame show the auto mode hint. The subscription is kept
  // in a member so that OnDeactivate can end it.
  takeAllSubscription_ = platform::Current().Events().StartListening("TakeAllFromCarEvent",
                                                                     [this] { takeAllTutorialState = 1; });
}

void PlayerMainCharacterController::OnDeactivate() { takeAllSubscription_.Disconnect(); }

// ---- Frame loop

void PlayerMainCharacterController::OnFrame() {
  // A missing movement controller counts as alive, so the later uses of it test for null again.
  const bool dead = movementController && movementController->State == State::Dead;
  if (!dead && !AutoFlag && !IsArriving()) {
    FindClosestTargets();
    // The walk to an enemy is renewed each frame with the target just found, so it follows a
    // moving enemy. If the target is lost, the remembered release is dropped too, so it cannot
    // affect the next attack.
    if (IsMovingToAttack) {
      if (enemyTarget) {
        Attack(AttackFlag, true);
      } else {
        IsMovingToAttack = false;
        DelayedDisableAttackFlag = false;
        StopMover();
      }
    }
    // Being hunted ends sneaking. The call does leave the pose here, because Sneak refuses only to
    // start sneaking while hunted.
    if (movementController && movementController->isSneaking && HuntingEnemiesCount() > 0) {
      Sneak();
      ShowSpottedMessage();
    }
  }
  // Outside the condition above: the weapon model is followed for a dead, arriving or automatic
  // player as well.
  FollowWeaponModel();
  if (!AutoHintDone && !AutoHintShown && takeAllTutorialState > 0) {
    if (Status* hud = Status::Instance()) {
      // Set only once a HUD exists, so the hint waits for the HUD rather than being lost.
      AutoHintShown = true;
      hud->EnableAutoHint();
    }
  }
}

// Stops a walk and puts the state right. Only Moving is turned into Idle; a state such as
// Attacking or Interacting stays as it is.
void PlayerMainCharacterController::StopMover() {
  if (!movementController) return;
  movementController->Stop();
  // Stop gave the agent's place to the obstacle; a walk left in Moving would keep it off for
  // good (the frame step needs the agent), so the stopped walk ends in Idle. The agent comes
  // back with the obstacle off for a moment: switched on inside its own character's carved hole
  // it would be put outside it, away from the point it walked to. Standing, it then keeps its
  // place under the obstacle.
  if (movementController->State == State::Moving) {
    engine::NavObstacle* obstacle = movementController->navObstacle.Get();
    const bool carving = obstacle != nullptr && obstacle->Enabled();
    if (carving) obstacle->Enabled(false);
    movementController->ChangeState(State::Idle);
    if (carving) obstacle->Enabled(true);
  }
}

void PlayerMainCharacterController::FollowWeaponModel() {
  // The scene binds the weapon to the first equipment place; a player without places shows none.
  if (!iPlayer || iPlayer->equipmentBinders().empty()) return;
  engine::GameObject* shown = iPlayer->equipmentBinders().front().currentItem.Get();
  if (currentWeaponGO.Get() != shown) currentWeaponGO = shown;
  if (!currentWeaponGO || !movementController || movementController->State != State::Interacting) return;
  if (!interactionObject) return;
  // Tool work hides the weapon each frame, not just once in ShowTool, because a weapon equipped
  // during the work brings a new model with it.
  switch (interactionObject->GetInteractionType()) {
    case InteractionType::Felling:
    case InteractionType::Mining:
    case InteractionType::WreckingWalls:
    case InteractionType::WreckingInterior: currentWeaponGO->SetActive(false); break;
    default: break;
  }
}

void PlayerMainCharacterController::ShowSpottedMessage() {
  if (Status* hud = Status::Instance()) {
    hud->AddMessage(Translation("EventShowMessage/Message_Spotte").value_or("I'm spotted!"));
  }
}

// Switches sneaking on or off. Starting is refused with a message while at least one enemy hunts
// the player; stopping is always allowed.
void PlayerMainCharacterController::Sneak() {
  if (!movementController) return;
  if (!movementController->isSneaking && HuntingEnemiesCount() >= 1) {
    ShowSpottedMessage();
    return;
  }
  movementController->Sneak();
}

void PlayerMainCharacterController::StopMovingToEnemy() {
  IsMovingToAttack = false;
  DelayedDisableAttackFlag = false;
}

// ---- Targets

void PlayerMainCharacterController::FindClosestTargets() {
  if (LocationSettings::Instance() == nullptr) return;
  // The target of a swing whose button was released stays until the swing ends.
  const bool swingReleased =
      movementController && movementController->State == State::Attacking && !AttackFlag;
  if (!swingReleased) FindEnemyTarget();
  enemyList.clear();
  const bool working =
      movementController && movementController->State == State::Interacting && InteractionFlag;
  // A held stroke or a locked target is not disturbed, and during a walk the target has to stay
  // because Interact reads it again on arrival. Auto mode ignores the lock and the walk, but not a
  // running stroke.
  if (!working && (AutoFlag || !(LockInteractionTarget || IsMovingToInteract))) FindInteractionTarget();
  checkedTypes.clear();
  interactionList.clear();
}

// Picks the closest enemy with the right tag, a complete path to the player and a distance within
// targetSearchRange, and updates its mark and the HUD bar.
void PlayerMainCharacterController::FindEnemyTarget() {
  auto& registry = LocationSettings::Instance()->EnemyBaseControllers;
  // Dead and vanished enemies leave the registry for good. The loops below depend on this, as they
  // use the entries without a null test.
  std::erase_if(registry, [](const engine::Ref<BaseCharacterController>& entry) {
    BaseMovementController* mover = entry ? entry->MovementController() : nullptr;
    return mover == nullptr || mover->State == State::Dead;
  });
  // All marks are taken off first, so at most one enemy ends up marked.
  for (const auto& entry : registry) {
    if (ResourceController* marker = entry->GetResourceController()) marker->Marked(false);
  }
  for (const auto& entry : registry) {
    BaseCharacterController* character = entry.Get();
    const engine::NavPath* toPlayer = character->PathToPlayer();
    // A distance of exactly targetSearchRange still counts, while a distance of exactly 0 is left
    // out.
    if (!HasTag(EnemyTag, character->gameObject()) || toPlayer == nullptr ||
        toPlayer->status != engine::NavPathStatus::Complete ||
        character->DistanceToPlayer > targetSearchRange || character->DistanceToPlayer == 0) {
      continue;
    }
    enemyList.push_back(character);
  }
  Status* hud = Status::Instance();
  if (enemyList.empty()) {
    // Both target fields change together, so that no reader sees an object without its controller
    // or the reverse.
    enemyTarget = nullptr;
    enemyTargetCharacterController = nullptr;
    if (hud) hud->ShowEnemyTargetStat(nullptr);
    return;
  }
  // In registry order; only a strictly smaller distance wins, so the first registered keeps a tie.
  BaseCharacterController* closest = enemyList.front();
  for (BaseCharacterController* candidate : enemyList) {
    if (candidate->DistanceToPlayer < closest->DistanceToPlayer) closest = candidate;
  }
  enemyTarget = &closest->gameObject();
  enemyTargetCharacterController = closest;
  ResourceController* marker = closest->GetResourceController();
  if (marker == nullptr) {
    if (hud) hud->ShowEnemyTargetStat(nullptr);
    return;
  }
  marker->Marked(true);
  if (hud) {
    // The bar shows within kTargetBarDistance, or farther out if the current weapon reaches
    // farther. Beyond both, the enemy is still the target and marked, just without a bar.
    const bool near =
        closest->DistanceToPlayer < kTargetBarDistance || closest->DistanceToPlayer < currentWeaponRange;
    hud->ShowEnemyTargetStat(near ? closest : nullptr);
  }
}

// Collects candidates, sorts them by distance and takes the first that passes every test, so later
// ones are not tested at all. The target is cleared at the start, and finding none leaves it null.
void PlayerMainCharacterController::FindInteractionTarget() {
  interactionTarget = nullptr;
  auto& registry = LocationSettings::Instance()->Interactables;
  std::erase_if(registry, [](const engine::Ref<InteractionObject>& entry) { return !entry; });
  for (const auto& entry : registry) {
    if (ResourceController* marker = entry->GetResourceController()) marker->Marked(false);
  }
  const glm::vec3 here = transform().Position();
  for (const auto& entry : registry) {
    InteractionObject* object = entry.Get();
    const engine::GameObject& owner = object->gameObject();
    if (!owner.ActiveInHierarchy()) continue;
    // Auto mode filters by type here and leaves the distance to the test further down; normal mode
    // accepts each type but drops distant objects before the sort.
    if (AutoFlag) {
      switch (object->GetInteractionType()) {
        case InteractionType::PickUp:
        case InteractionType::Mining:
        case InteractionType::Felling: break;
        default: continue;  // auto mode only picks up, mines and fells
      }
    } else if (engine::math::Distance(owner.transform().Position(), here) > resourcesSearchRange) {
      continue;
    }
    if (!HasTag(InteractionTag, owner)) continue;
    interactionList.push_back(object);
  }
  std::sort(interactionList.begin(), interactionList.end(),
            [&here](InteractionObject* a, InteractionObject* b) {
              // Squared distances give the same order as real ones and save the square roots.
              return engine::math::SqrMagnitude(a->transform().Position() - here) <
                     engine::math::SqrMagnitude(b->transform().Position() - here);
            });
  InteractionObject* target = nullptr;
  RequiredInstrument tool = RequiredInstrument::None;
  for (InteractionObject* entry : interactionList) {
    // This is the class of the actual object, not of the pointer. The inventory check is reset
    // once per class and search, on the nearest object of that class.
    const std::type_index type(typeid(*entry));
    if (std::find(checkedTypes.begin(), checkedTypes.end(), type) == checkedTypes.end()) {
      checkedTypes.push_back(type);
      entry->ResetInventoryCheck();
    }
    if (AutoFlag && !entry->CheckInventory()) continue;
    distancetargets = engine::math::Distance(entry->transform().Position(), here);
    // Applies in both modes and is strict: an object at exactly resourcesSearchRange passes the
    // first filter but fails here.
    if (!(distancetargets < resourcesSearchRange) || !entry->CanInteract()) continue;
    // CanInteract leaves the tool untouched for an object that needs none. Without this reset an
    // axe found for a rejected tree would remain, and its icon would show for the next object.
    tool = RequiredInstrument::None;
    if (!CanInteract(*entry, tool) || !entry->CheckInventory()) continue;
    // Comes last because it calculates paths, which costs far more than the tests before it.
    if (!Reachable(*entry)) continue;
    target = entry;
    break;
  }
  Status* hud = Status::Instance();
  if (target == nullptr) {
    if (hud) hud->SetInteractionIcon(nullptr);
    return;
  }
  interactionTarget = &target->gameObject();
  if (ResourceController* marker = target->GetResourceController()) marker->Marked(true);
  if (hud == nullptr) return;
  // The icon appears only within working distance; a target farther off is marked but shows none.
  // The icon of the tool goes first, with the object's own as the fallback.
  if (engine::math::Distance(target->GetObjectPoint().Position(), here) <=
      target->GetMaximumInteractionDistance()) {
    const Instrument* instrument = tool == RequiredInstrument::None ? nullptr : FindInstrument(tool);
    hud->SetInteractionIcon(instrument && instrument->InstrumentBase ? instrument->InstrumentBase->icon()
                                                                     : target->GetInteractionIcon());
  } else {
    hud->SetInteractionIcon(nullptr);
  }
}

// Leaves the route in the member path, where WalkToInteractable reads its corners, so each call
// overwrites the one before. A partial path, ending short of the point, counts as failure.
bool PlayerMainCharacterController::CompletePathTo(const glm::vec3& point) {
  auto& navigation = engine().Module<engine::NavigationService>().navigation();
  return navigation.CalculatePath(transform().Position(), point, engine::NavAreas::kWalkable, path) &&
         path.status == engine::NavPathStatus::Complete;
}

// Tells whether a walk to the object can succeed. One reachable point is enough; if there are
// points but none can be reached, the object is out, however near it is.
bool PlayerMainCharacterController::Reachable(InteractionObject& entry) {
  auto& navigation = engine().Module<engine::NavigationService>().navigation();
  const auto& points = entry.GetInteractionPositions();
  if (!points.empty()) {
    for (const InteractionPoint& point : points) {
      if (!point.InteractionPosition) continue;
      auto hit = navigation.SamplePosition(point.InteractionPosition->transform().Position(), 0.05f);
      if (hit && CompletePathTo(hit->position)) return true;
    }
    return false;
  }
  const glm::vec3 objectPoint = entry.GetObjectPoint().Position();
  // Searches from slightly on the player's side of the object, so that ground facing the player is
  // preferred. With a maximum distance of 2 the radius is 2.1.
  const glm::vec3 towards =
      objectPoint + engine::math::Normalize(transform().Position() - objectPoint) * 0.1f;
  auto hit = navigation.SamplePosition(towards, entry.GetMaximumInteractionDistance() + 0.1f);
  return hit && CompletePathTo(hit->position);
}

// The pointer leads into the Instruments vector and is valid only until that vector changes. Null
// means the tool is not set up for this player.
const PlayerMainCharacterController::Instrument* PlayerMainCharacterController::FindInstrument(
    RequiredInstrument tool) const {
  for (const Instrument& instrument : Instruments) {
    if (instrument.RInstrument == tool) return &instrument;
  }
  return nullptr;
}

// Looks for a required tool in the inventory, the weapon slot and the pocket. The order of the
// list is the preference: with iron axe before stone axe and both carried, the iron axe is used.
// An empty list or a leading None needs no tool and does not write usingInstrument, so callers set
// it beforehand.
bool PlayerMainCharacterController::CanInteract(IInteractable& interactable,
                                                RequiredInstrument& usingInstrument) {
  const auto& required = interactable.GetRequiredInstruments();
  if (required.empty() || required.front() == RequiredInstrument::None) return true;
  const auto weapon = InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon);
  const auto pocket = InventoryManager::GetCurrentSkillbarItem();
  for (RequiredInstrument tool : required) {
    const Instrument* instrument = FindInstrument(tool);
    if (instrument == nullptr || !instrument->InstrumentBase) continue;
    const uint32_t id = instrument->InstrumentBase->ID();
    if (InventoryManager::FindItemInventory(id) || (weapon && weapon->ID() == id) ||
        (pocket && pocket->ID() == id)) {
      usingInstrument = tool;
      return true;
    }
  }
  usingInstrument = RequiredInstrument::None;
  return false;
}

// For callers that need only the answer; the tool found goes into a member and not to the caller.
bool PlayerMainCharacterController::CanInteract(IInteractable& interactable) {
  interactionCheckInstrument = RequiredInstrument::None;
  return CanInteract(interactable, interactionCheckInstrument);
}

void PlayerMainCharacterController::DeselectAllObjects() {
  auto* registry = LocationSettings::Instance();
  if (registry == nullptr) return;
  for (const auto& entry : registry->Interactables) {
    // This loop does not prune the registry as the search does, so it has to skip vanished entries
    // itself.
    if (!entry) continue;
    if (ResourceController* marker = entry->GetResourceController()) marker->Marked(false);
  }
}

void PlayerMainCharacterController::HideInteractionItems() {
  for (const Instrument& instrument : Instruments) {
    if (!instrument.InstrumentObject) continue;
    if (instrument.RInstrument == RequiredInstrument::FlameCutter &&
        instrument.InstrumentObject->ActiveInHierarchy()) {
      // Sent while the model is still active, before it is switched off below, so its own
      // animation ends properly.
      instrument.InstrumentObject->SendMessage("StopAnimation");
    }
    instrument.InstrumentObject->SetActive(false);
  }
}

void PlayerMainCharacterController::ResetAttackTriggers() {
  if (!animator) return;
  const auto& swings = PlayerMovementController::AttackTriggerHashes();
  // The table of swing triggers must hold at least eight entries; the loop does not check its
  // size.
  for (size_t i = 0; i < 8; ++i) animator->ResetTrigger(swings[i]);
}

// ---- Building pose

void PlayerMainCharacterController::StartBuilding() {
  // Auto mode would walk off to the next object, and the pose below waits for the player to stand
  // idle.
  if (AutoFlag) DisableAuto();
  // A second call replaces a routine that is still waiting, so the pose is not taken twice.
  if (buildingRoutine) StopRoutine(buildingRoutine);
  buildingRoutine = StartRoutine(BuildingPose());
}

engine::Routine PlayerMainCharacterController::BuildingPose() {
  while (!movementController || movementController->State != State::Idle) co_await engine::NextFrame{};
  // Reached only once a movement controller exists and is idle, so it can be used without a test
  // from here on. A sneaking player stands up before the blueprint is shown.
  if (movementController->isSneaking) Sneak();
  Show(BuildingBlueprint, true);
  if (animator) {
    animator->SetTrigger(tBuildingBlueprintAnimatorHash);
    animator->SetBool(bInteractingAnimatorHash, true);
  }
  Show(currentWeaponGO, false);
}

// Undoes the pose, and also works while BuildingPose is still waiting: stopping the routine keeps
// the blueprint from appearing after building has ended.
void PlayerMainCharacterController::EndBuilding() {
  if (buildingRoutine) StopRoutine(buildingRoutine);
  buildingRoutine = {};
  Show(BuildingBlueprint, false);
  if (animator) animator->SetBool(bInteractingAnimatorHash, false);
  Show(currentWeaponGO, true);
}

// ---- Lights and animation events

void PlayerMainCharacterController::FlashlightState(bool state, bool flashlightState, float intensity) {
  if (HeroSpotlight) {
    HeroSpotlight->Enabled(state);
    // The argument scales the stored base value, so repeated calls do not add up: a base of 2 with
    // 0.5 gives 1 each time.
    HeroSpotlight->intensity = heroSpolightIntensity * intensity;
  }
  if (flashlight) {
    flashlight->Enabled(flashlightState);
    flashlight->intensity = heroFlashlightIntensity * intensity;
  }
  Show(Flash1, flashlightState);
  Show(Flash2, flashlightState);
  // The message comes only the first time the flashlight goes on. The flag is set even without a
  // HUD, so it is not shown later.
  if (flashlightState && !stateFlashSav) {
    stateFlashSav = true;
    if (Status* hud = Status::Instance()) {
      hud->AddQuestMessage(Translation("EventShowMessage/Message_FlashlightWithGlasses").value_or(""));
    }
  }
}

void PlayerMainCharacterController::LightingState(bool state) {
  if (Lighting) Lighting->Enabled(state);
}

void PlayerMainCharacterController::PlayRandomIdle() {
  if (!animator) return;
  // The number goes in before the trigger, so that the change picks the new idle and not the
  // previous one.
  animator->SetInteger(iIdleAnimatorHash, RandomIdle());
  animator->SetTrigger(tIdleChangeAnimatorHash);
}

// In Idle it just picks the next idle animation. In another state it also repairs the state: the
// body has finished an idle clip although the controller still believes it is busy.
void PlayerMainCharacterController::IdleCompleted() {
  if (!movementController) return;
  if (movementController->State == State::Idle) {
    PlayRandomIdle();
    return;
  }
  // During a blend the idle clip may end while an action is just beginning, so nothing is reset
  // then, and a dead player never goes back to Idle.
  if ((animator && animator->IsInTransition(0)) || movementController->State == State::Dead) return;
  if (!AutoFlag) PlayRandomIdle();
  if (animator) {
    // A trigger still waiting would start a tool stroke from the idle pose.
    animator->ResetTrigger(tPickAxe1AnimatorHash);
    animator->ResetTrigger(tAxe1AnimatorHash);
  }
  // The state field directly, without the state-change handling.
  movementController->State = State::Idle;
  movementController->hitPerformed = true;
  // Both held flags go down, so that neither a stroke chain nor an attack picks up again after the
  // reset.
  InteractionFlag = false;
  AttackFlag = false;
  Show(currentWeaponGO, true);
  for (const Instrument& instrument : Instruments) Show(instrument.InstrumentObject, false);
}

// ---- Records in documents

bool engine::FieldCodec<PlayerMainCharacterController::Instrument>::Read(
    const Json& j, PlayerMainCharacterController::Instrument& out, ReferenceResolver& r) {
  // Returns false at the first member that fails, and members read before it keep their new
  // values.
  if (!j.is_object()) return false;
  if (!ReadRecordMember(j, "RInstrument", out.RInstrument, r) ||
      !ReadRecordMember(j, "InstrumentObject", out.InstrumentObject, r))
    return false;
  // An absent InstrumentBase leaves the present value, an explicit null clears it, and anything
  // else is looked up in the item database.
  if (auto it = j.find("InstrumentBase"); it != j.end()) {
    out.InstrumentBase = it->is_null() ? nullptr : Velkin::Pallimor::DatabaseReference::Item(*it);
  }
  return true;
}

engine::Json engine::FieldCodec<PlayerMainCharacterController::Instrument>::Write(
    const PlayerMainCharacterController::Instrument& tool, ReferenceResolver& r) {
  // The item is stored by its ID alone, which Read turns back into the database item. The tool
  // kind is stored as a number, so renumbering the enum changes the meaning of documents already
  // written.
  return Json{{"RInstrument", static_cast<int64_t>(tool.RInstrument)},
              {"InstrumentObject", FieldCodec<Ref<GameObject>>::Write(tool.InstrumentObject, r)},
              {"InstrumentBase", tool.InstrumentBase ? Json(tool.InstrumentBase->ID()) : Json(nullptr)}};
}

bool engine::FieldCodec<PlayerMainCharacterController::Vehicle>::Read(
    const Json& j, PlayerMainCharacterController::Vehicle& out, ReferenceResolver& r) {
  // Members are read in this order and reading stops at the first failure, so the prefab stays
  // untouched if the type cannot be read.
  return j.is_object() && ReadRecordMember(j, "TransportType", out.TransportType, r) &&
         ReadRecordMember(j, "TransportPrefab", out.TransportPrefab, r);
}

engine::Json engine::FieldCodec<PlayerMainCharacterController::Vehicle>::Write(
    const PlayerMainCharacterController::Vehicle& vehicle, ReferenceResolver&) {
  // The prefab is stored as its text; an empty one is kept and makes StartOnLocation skip the
  // arrival.
  return Json{{"TransportType", static_cast<int64_t>(vehicle.TransportType)},
              {"TransportPrefab", vehicle.TransportPrefab}};
}

bool engine::FieldCodec<PlayerMainCharacterController::AudioContainer>::Read(
    const Json& j, PlayerMainCharacterController::AudioContainer& out, ReferenceResolver& r) {
  return j.is_object() && ReadRecordMember(j, "CharacterHit", out.CharacterHit, r) &&
         ReadRecordMember(j, "FootStepsGround", out.FootStepsGround, r);
}

engine::Json engine::FieldCodec<PlayerMainCharacterController::AudioContainer>::Write(
    const PlayerMainCharacterController::AudioContainer& audio, ReferenceResolver& r) {
  // The member names have to match those in Read, or a written record would not load again.
  return Json{{"CharacterHit", FieldCodec<AudioClipPtr>::Write(audio.CharacterHit, r)},
              {"FootStepsGround", FieldCodec<AudioClipPtr>::Write(audio.FootStepsGround, r)}};
}
