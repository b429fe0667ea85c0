#pragma once
// What a log line may say of an address: host (with port) and path, never the user part, the
// query or the fragment, which can carry ids, names or keys.
#include <string>
#include <string_view>

namespace platform {

std::string LoggedAddress(std::string_view url);

}  // namespace platform
