#pragma once
// Crafting categories; the value is the index into the item database's crafting categories.
#include <cstdint>

enum class BlueprintCategory : int32_t {
  Weapons = 0,
  Resources = 1,
  Food = 2,
  Clothes = 3,
  Furniture = 4,
  Building = 5,
  Mechanism = 6,
  CarpentryTable = 7,
  Bonfire = 8,
  WaterCollector = 9,
  Garden = 10,
  ArmorerDesk = 11,
  MeatDryer = 12,
  MeltingPlant = 13,
  StoneCutter = 14,
  MedicalTable = 15,
  Trader = 16,
  SewingTable = 17,
  WorkbenchNails = 18,
  SkinDryer = 19,
  Repair = 20,
  Mill = 21,
  BreadMaker = 22,
  Smithy = 23,
  WaterTank = 24,
  Heal = 25,
  Quest = 26,
  Transport = 27,
};
