/*
 * Keeps one pointer flag in a module of the current engine, where the last write wins; without an
 * engine, reads give false and writes are dropped.
 */
#include "inventory/triggers/TriggerUtility.h"

#include "engine/Engine.h"

namespace Velkin::General {
namespace {

struct PointerOnTrigger final : engine::EngineModule {
  explicit PointerOnTrigger(engine::Engine&) {}
  bool value = false;
};

}  // namespace

bool TriggerUtility::mouseOnTrigger() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr && e->Module<PointerOnTrigger>().value;
}

void TriggerUtility::mouseOnTrigger(bool value) {
  if (engine::Engine* e = engine::Engine::Current()) e->Module<PointerOnTrigger>().value = value;
}

}  // namespace Velkin::General
