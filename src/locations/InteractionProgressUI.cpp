/*
 * Keeps one panel per engine as the instance: the first OnCreate claims the empty slot, every
 * panel deactivates itself, and Instance returns null while no engine is current.
 */
#include "locations/InteractionProgressUI.h"

#include <typeindex>

#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(InteractionProgressUI);

InteractionProgressUI* InteractionProgressUI::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<InteractionProgressUI*>(
                 e->InstanceOf(std::type_index(typeid(InteractionProgressUI))))
           : nullptr;
}

void InteractionProgressUI::OnCreate() {
  if (Instance() == nullptr) engine().SetInstance(std::type_index(typeid(InteractionProgressUI)), this);
  gameObject().SetActive(false);
}
