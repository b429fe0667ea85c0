/*
 * Numbers the sign-in, load and save states of the cloud controllers; in each, none is 0.
 */
#pragma once
#include <cstdint>

namespace SaveToCloud {

enum class AuthenticateStatus : int32_t { none = 0, singIn = 1, singOut = 2 };
enum class LoadingStatus : int32_t { none = 0, Ok = 1, Error = 2 };
enum class SavingStatus : int32_t { none = 0, InProcessing = 1, Ok = 2, Error = 3 };

}  // namespace SaveToCloud
