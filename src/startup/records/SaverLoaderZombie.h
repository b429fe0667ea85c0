#pragma once
// Saves a zombie's health, where it stands and the melee damage it has taken (which decides the
// body parts it has lost). Both position forms come back as its start position, where its
// controller puts it at start.
#include "startup/records/SaverLoaderObjectBase.h"

class SaverLoaderZombie : public SaverLoaderObjectBase {
 public:
  static void Describe(engine::TypeDescription& t);

  std::string SavedDataJson() override;
  // A number that does not read (damaged data, another culture) leaves its value as it was.
  void LoadData(const std::string& data) override;

  // Save the current position instead of the start position.
  bool saveCurrentPosoion = false;
};
