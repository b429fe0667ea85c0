#pragma once
// The kind of wave table a noise controller runs; saved with the location, not read otherwise.
#include <cstdint>

namespace Noise {

enum class TypeWave : int32_t { defaultWave = 1 };

}  // namespace Noise
