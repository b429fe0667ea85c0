/*
 * Decides when a JSON saver loads and saves, while derived classes supply Load, Save and the
 * storage. Beginning and each later scene load start the Init routine, which waits the set number
 * of frames and then loads if the matching flag allows it. Quit and pause call Save or Load
 * directly, without that wait.
 */
#include "inventory/saving/SaverLoaderBase.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "inventory/saving/ObjectSaverLoader.h"

namespace Velkin::Pallimor {

void SaverLoaderBase::Describe(engine::TypeDescription& t) {
  t.Field("loadOnStart", &SaverLoaderBase::loadOnStart);
  t.Field("loadOnLevelLoad", &SaverLoaderBase::loadOnLevelLoad);
  t.Field("saveOnApplicationQuit", &SaverLoaderBase::saveOnApplicationQuit);
  t.Field("saveOnApplicationPause", &SaverLoaderBase::saveOnApplicationPause);
  t.Field("loadOnApplicationResume", &SaverLoaderBase::loadOnApplicationResume);
  t.Field("waitFramesBeforeLoading", &SaverLoaderBase::waitFramesBeforeLoading);
}

void SaverLoaderBase::OnCreate() {
  SetSerializer(JsonItemsSerializer{});
  SetSaverLoader();
}

void SaverLoaderBase::OnBegin() {
  StartRoutine(Init(false));
  if (engine::Engine* e = engine::Engine::Current()) {
    // The handler captures `this`, so the connection is kept in sceneLoaded_ and must not outlive
    // the component; OnRemove drops it.
    sceneLoaded_ =
        e->Scenes().SceneLoaded.Connect([this](const engine::Scene&) { StartRoutine(Init(true)); });
  }
}

// The load flags are read after the wait, so a change made during those frames still counts. A
// count of zero or less waits for no frame. A scene load also puts back a fresh
// JsonItemsSerializer, replacing one given through SetSerializer.
engine::Routine SaverLoaderBase::Init(bool levelLoad) {
  if (levelLoad) {
    SetSerializer(JsonItemsSerializer{});
    SetSaverLoader();
  }
  for (int32_t i = 0; i < waitFramesBeforeLoading; ++i) co_await engine::NextFrame{};
  if (levelLoad ? loadOnLevelLoad : loadOnStart) Load();
}

void SaverLoaderBase::OnQuit() {
  if (saveOnApplicationQuit) Save();
}

void SaverLoaderBase::OnPause(bool paused) {
  if (paused && saveOnApplicationPause) Save();
  if (!paused && loadOnApplicationResume) Load();
}

void SaverLoaderBase::OnRemove() { sceneLoaded_ = {}; }

bool SaverLoaderBase::HasObjectSaver() const {
  return gameObject().GetComponent<Tessaro::Inventory::ObjectSaverLoader>() != nullptr;
}

}  // namespace Velkin::Pallimor
