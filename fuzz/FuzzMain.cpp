// One fuzz program per input: libFuzzer feeds each generated input to the input named when the
// program was built (VORLANE_FUZZ_INPUT).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "inputs/FuzzInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Input* input = [] {
    const fuzz::Input* found = fuzz::FindInput(VORLANE_FUZZ_INPUT);
    if (found == nullptr) {
      std::fprintf(stderr, "no fuzz input named %s\n", VORLANE_FUZZ_INPUT);
      std::abort();
    }
    return found;
  }();
  input->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
