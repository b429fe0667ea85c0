#pragma once
// Saves the raid noise of a neighbour base with the location: the level, the waves already
// released and the kind of wave table. A restored level also moves the HUD's noise bar once the
// HUD is there.
#include <cstdint>

#include "engine/Routine.h"
#include "startup/records/SaverLoaderObjectBase.h"

class SaverLoaderNoise : public SaverLoaderObjectBase {
 public:
  static void Describe(engine::TypeDescription& t) { SaverLoaderObjectBase::Describe(t); }

  // "noiseLevel", "activatedWaves", "configurationWave"; the empty list without a controller.
  std::string SavedDataJson() override;
  // A number that does not read leaves its field as it was; the level stays within 0..100 and
  // the released waves at 0 or more.
  void LoadData(const std::string& data) override;
  // Waits frame by frame for the HUD, then sets its noise bar to value / 100.
  engine::Routine SetNoiseLVL(int32_t value);
};
