/*
 * Takes a neighbour-base piece from intact to ruined, one stroke at a time. OnCreate looks up the
 * loot choice, OnBegin brings models and loot in line with the broken flag, and ApplyDamage counts
 * strokes until Break runs. Break makes the noise, shows the ruin and draws the loot, then hands
 * over to IsBroken(true), which is also the entry for setting the state without those effects. The
 * hit signal is shared by the whole class.
 */
#include "locations/neighbor/AnothersWallObject.h"

#include "building/objects/BuildingController.h"
#include "characters/Noise/NoiseController.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationService.h"
#include "locations/gathering/HitEffect.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "locations/neighbor/NeighborObjectPool.h"
#include "platform/Services.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(AnothersWallObject);

namespace {

constexpr float kPointSearch = 2;
constexpr const char* kDestroyTrigger = "destroy";

struct WallSharedState {
  engine::Signal<> onHit;
};

WallSharedState& Shared() {
  if (platform::Installed()) return platform::Current().State<WallSharedState>();
  static WallSharedState without_services;
  return without_services;
}

// A model without an animator is left as it is.
void Trigger(engine::GameObject& model) {
  if (auto* animator = model.GetComponentInChildren<engine::Animator>())
    animator->SetTrigger(kDestroyTrigger);
}

}  // namespace

void AnothersWallObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("HitCount", &AnothersWallObject::HitCount);
  t.Field("Noise", &AnothersWallObject::Noise);
  t.Field("ParticleDuration", &AnothersWallObject::ParticleDuration);
  t.Field("ParticleObject", &AnothersWallObject::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("RoofObjects", &AnothersWallObject::RoofObjects);
  t.Field("SoundHit", &AnothersWallObject::SoundHit);
  t.Field("_uniqueName", &AnothersWallObject::_uniqueName);
}

engine::Signal<>& AnothersWallObject::OnHit() { return Shared().onHit; }

void AnothersWallObject::OnCreate() {
  _sound = HitEffect::RouteOwnSource(gameObject());
  _generatorSelection = gameObject().GetComponent< ::GeneratorSelection>();
}

void AnothersWallObject::OnBegin() {
  if (auto* building = gameObject().GetComponentInChildren<BuildingController>()) {
    // IsBroken does not swap these models, so a restored flag has to be set before this runs for
    // the ruin to show.
    if (_isBroken) {
      if (_generatorSelection) _generatorSelection->EnableLoot();
      if (building->buildingModel) building->buildingModel->SetActive(false);
      if (building->destroyedModel) building->destroyedModel->SetActive(true);
    } else {
      if (building->buildingModel) building->buildingModel->SetActive(true);
      if (building->destroyedModel) building->destroyedModel->SetActive(false);
    }
  }
  // Kept outside the block above so that loot is hidden even on a piece without a
  // BuildingController.
  if (!_isBroken && _generatorSelection) _generatorSelection->DisableLoot();
  InteractionObject::OnBegin();
}

void AnothersWallObject::ApplyDamage() {
  // A ruin is not broken again (no second noise, no second loot draw).
  if (_isBroken) return;
  HitEffect::Spawn(ParticleObject, transform(), static_cast<float>(ParticleDuration));
  HitEffect::PlayOnce(SoundHit, transform().Position());
  // With the default HitCount of 5, four strokes leave 4, 3, 2 and 1; the fifth reaches 0 and
  // breaks the piece.
  --HitCount;
  OnHit().Emit();
  // The flag is read again because listeners ran during Emit: a piece broken by one of them must
  // not go through Break a second time.
  if (HitCount > 0 || _isBroken) return;
  Break();
}

void AnothersWallObject::Break() {
  if (Noise::NoiseController* noise = Noise::NoiseController::Instance()) noise->IncreasedNoiseLevel(Noise);
  canInteract = false;
  if (auto* marker = gameObject().GetComponentInChildren<MapMarker>()) marker->hide();
  ShowRuin();
  // The draw comes before IsBroken, whose EnableLoot shows whatever is current by then. In the
  // other order the loot selected before the draw would be activated first.
  if (_generatorSelection) _generatorSelection->EnableRandomGenerator();
  IsBroken(true);
}

// Prefers the piece's own destroying model and falls back to the pool. Without a
// BuildingController neither is tried.
void AnothersWallObject::ShowRuin() {
  auto* building = gameObject().GetComponentInChildren<BuildingController>();
  if (building == nullptr) return;
  if (building->buildingModel) building->buildingModel->SetActive(false);
  if (engine::GameObject* destroying = building->destroyingModel.Get()) {
    destroying->SetActive(true);
    Trigger(*destroying);
    return;
  }
  NeighborObjectPool* pool = NeighborObjectPool::Instance();
  // The pool key is the object's name plus a suffix: "Wall" asks for "Wall_destroying".
  engine::GameObject* pooled = pool != nullptr ? pool->GetGameObject(ObjectName + "_destroying") : nullptr;
  if (pooled == nullptr) return;
  // Moved before it is activated, so that the pooled model does not show at its former place.
  pooled->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
  pooled->SetActive(true);
  Trigger(*pooled);
}

// Passing false only clears the flag; what an earlier true switched off stays off.
void AnothersWallObject::IsBroken(bool value) {
  if (value) {
    canInteract = false;
    // A marker sitting on this very object is left alone, since deactivating its object would
    // switch off the whole piece.
    if (auto* marker = gameObject().GetComponentInChildren<MapMarker>();
        marker != nullptr && &marker->gameObject() != &gameObject()) {
      marker->gameObject().SetActive(false);
    }
    if (_generatorSelection) _generatorSelection->EnableLoot();
    for (const auto& roof : RoofObjects) {
      if (roof) roof->SetActive(false);
    }
  }
  _isBroken = value;
}

// Moves the scene objects behind the points, not copies of them. It samples the navigation mesh,
// so it belongs after the mesh is built, as in NeighborLocationFromRaiders::BuildLocation.
void AnothersWallObject::CheckInteractionPositions() {
  engine::Navigation& navigation = engine().Module<engine::NavigationService>().navigation();
  for (InteractionPoint& point : InteractionPosition) {
    engine::GameObject* place = point.InteractionPosition.Get();
    if (place == nullptr) continue;
    if (auto hit =
            navigation.SamplePosition(place->transform().Position(), kPointSearch, engine::NavAreas::kAll)) {
      place->transform().Position(hit->position);
    }
  }
}
