#pragma once
// Saves a survivor bot's health, its start position and the indexes of the body model and gear
// it drew, so that it comes back wearing the same without a new roll.
#include "startup/records/SaverLoaderObjectBase.h"

class SaverLoaderSurvivor : public SaverLoaderObjectBase {
 public:
  static void Describe(engine::TypeDescription& t);

  // Nothing (and an error in the log) on an object without a survivor controller.
  std::string SavedDataJson() override;
  // A value that does not read is skipped and the rest still load; an index that fits no list
  // is drawn again at start.
  void LoadData(const std::string& data) override;
};
