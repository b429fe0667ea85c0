#pragma once
// The single-instance pattern of long-lived services: a static Instance set when the component
// is created, a second copy removing itself, optionally kept across scene loads, optionally
// created on first use. The instance belongs to the current engine, so each test starts clean.
//
//   class Music : public engine::SingleInstance<Music> {
//     void OnCreate() override {
//       if (!ClaimInstance(/*keepAcrossScenes=*/true)) return;
//       ...
//     }
//     void OnRemove() override { ReleaseInstance(); }
//   };
#include <string>
#include <typeindex>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

template <class T>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    Engine* e = Engine::Current();
    return e ? static_cast<T*>(e->InstanceOf(std::type_index(typeid(T)))) : nullptr;
  }

  // The instance, created on a new object named `objectName` and kept across scenes if none exists.
  static T& GetOrCreate(const std::string& objectName) {
    if (T* existing = Instance()) return *existing;
    GameObject* object = GameObject::Create(objectName);
    KeepAcrossScenes(*object);
    T* created = object->AddComponent<T>();
    if (Instance() == nullptr) created->ClaimInstance(true);
    return *Instance();
  }

 protected:
  // Becomes the instance, or removes this object and answers false when another one is.
  bool ClaimInstance(bool keepAcrossScenes) {
    T* existing = Instance();
    if (existing != nullptr && existing != this) {
      Remove(&gameObject());
      return false;
    }
    engine().SetInstance(std::type_index(typeid(T)), static_cast<T*>(this));
    if (keepAcrossScenes) KeepAcrossScenes(gameObject());
    return true;
  }
  // Becomes the instance whatever held it: the copy created last wins.
  void TakeInstance() { engine().SetInstance(std::type_index(typeid(T)), static_cast<T*>(this)); }
  // Clears the instance if it is this one.
  void ReleaseInstance() {
    Engine& e = engine();
    Component* current = e.InstanceOf(std::type_index(typeid(T)));
    if (current == nullptr || current == this) e.SetInstance(std::type_index(typeid(T)), nullptr);
  }
};

}  // namespace engine
