/*
 * Keeps the taken flag of grid cells in step with the resources touching them. Entering a cell
 * lists it and sets its flag; exit and removal both go through Leave, which looks at the lists of
 * the other controllers before clearing it.
 */
#include "building/objects/ObstacleCellController.h"

#include <algorithm>

#include "building/grid/CellController.h"
#include "engine/Contact.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(ObstacleCellController);

void ObstacleCellController::Describe(engine::TypeDescription&) {}

std::shared_ptr<Cell> ObstacleCellController::CellOf(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Cell")) return nullptr;
  auto* controller = contact.other->GetComponent<CellController>();
  return controller != nullptr ? controller->cell : nullptr;
}

void ObstacleCellController::OnContactEnter(const engine::Contact& contact) {
  std::shared_ptr<Cell> touched = CellOf(contact);
  if (!touched) return;
  cell = touched;
  // One entry per cell, even when its contact is reported again.
  if (std::find(cells.begin(), cells.end(), touched) == cells.end()) cells.push_back(touched);
  touched->isPlacedSomeResource = true;
}

void ObstacleCellController::OnContactExit(const engine::Contact& contact) {
  if (std::shared_ptr<Cell> left = CellOf(contact)) Leave(left);
}

void ObstacleCellController::OnRemove() {
  // Leave erases from cells, so the loop walks a copy; walking the member itself would invalidate
  // the iterators.
  const std::vector<std::shared_ptr<Cell>> touched = cells;
  for (const auto& left : touched) Leave(left);
}

void ObstacleCellController::Leave(const std::shared_ptr<Cell>& left) {
  std::erase(cells, left);
  // Another resource may still stand on it.
  for (ObstacleCellController* other : engine::FindObjectsOfType<ObstacleCellController>(true)) {
    // With two resources on one cell, the first to leave returns here and the cell stays taken;
    // the second finds no other holder and frees it.
    if (other != this && std::find(other->cells.begin(), other->cells.end(), left) != other->cells.end())
      return;
  }
  left->isPlacedSomeResource = false;
}
