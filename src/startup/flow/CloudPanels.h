#pragma once
#include <cstdint>

// The panels of the start panel's cloud section; one shows at a time.
enum class CloudPanels : int32_t {
  authorization = 0,
  loaderAuthorization = 1,
  check = 2,
  loaderCheck = 3,
  download = 4
};
