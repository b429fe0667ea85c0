#pragma once

namespace Tessaro::Inventory {

// The radio's waves; the number is the wave's position in the stored "RadioMsg" flags.
enum class RadioWave {
  Trader = 1,
  Adventure = 2,
  Humanitarian = 3,
  CarAccident = 4,
  PlaneCrash = 5,
  BunkerPassword = 6,
  Raider = 7,
};

}  // namespace Tessaro::Inventory
