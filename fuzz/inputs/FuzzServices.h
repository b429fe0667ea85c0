#pragma once
// A quiet, closed set of services for one fuzz input: memory store, seeded random, a data folder
// of its own (emptied for every input), HTTP that refuses every address (fuzzed documents may
// name any), English localisation, the log thrown away. Installed on construction, gone at the
// end of the input, so no input sees what an earlier one left.
//
//   fuzz::FuzzServices services;
//   GP_PlayerPrefs::SetString("key", text);
#include <filesystem>

#include "platform/store/MemoryPreferenceStore.h"

namespace fuzz {

class FuzzServices {
 public:
  FuzzServices();
  ~FuzzServices();
  FuzzServices(const FuzzServices&) = delete;
  FuzzServices& operator=(const FuzzServices&) = delete;

  platform::MemoryPreferenceStore& Store() { return *store_; }
  // The data folder of this process, empty at the start of each input.
  static const std::filesystem::path& DataFolder();

 private:
  platform::MemoryPreferenceStore* store_ = nullptr;
};

}  // namespace fuzz
