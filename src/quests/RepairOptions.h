#pragma once
// The repair recipes a repair trigger can ask for: the value is the blueprint's id in the item
// database's Repair category, the name lists what the recipe takes.
#include <cstdint>

enum class RepairOptions : int32_t {
  Wire7_Bolts10_Transistor5 = 143,
  Wire1_InsulatingTape1_Transistor2 = 144,
  Wire5_Bolts5_Transistor5 = 145,
  Transistor5_ScrapMetal5_InsulatingTape2 = 193,
  Transistor5_Bolts5_Battaries2 = 194,  // sic
  GasCan2_Bearing10_Bolts20_Wrench2 = 215,
  Amplifier1_Transistor20_Bolts20_InsulatingTape20 = 216,
};
