#pragma once
#include <cstdint>

namespace Velkin::Pallimor {

// What applying a stat decorator does to the live stat.
enum class ActionEffect : int32_t { Add = 0, AddExperience = 1, Restore = 2, Decrease = 3 };

}  // namespace Velkin::Pallimor
