/*
 * Resolves the scene's item database through the manager's single instance, logging an error when
 * either is absent.
 */
#include "inventory/database/ItemManager.h"

#include "engine/TypeRegistry.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

const ItemDatabase* ItemManager::Database() {
  ItemManager* manager = instance();
  if (manager == nullptr || !manager->database) {
    General::VelkinLogger::LogError("No ItemDatabase found, can't continue.");
    return nullptr;
  }
  // The pointer carries no ownership; the manager's shared_ptr keeps the database alive.
  return manager->database.get();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemManager, "Velkin.Pallimor.ItemManager");
