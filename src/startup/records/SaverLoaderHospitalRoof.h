#pragma once
// Saves whether a roof object is shown. The parent's text is written for reference only.
#include "startup/records/SaverLoaderObjectBase.h"

class SaverLoaderHospitalRoof : public SaverLoaderObjectBase {
 public:
  std::string SavedDataJson() override;
  void LoadData(const std::string& data) override;

 private:
  std::string activeKey_ = "HospitaleRoofActive";
  std::string parentKey_ = "HospitalRoofParent";
};
