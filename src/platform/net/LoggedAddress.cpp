/*
 * Strips the scheme, the query and fragment, then the user part.
 */
#include "platform/net/LoggedAddress.h"

namespace platform {

std::string LoggedAddress(std::string_view url) {
  if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  url = url.substr(0, url.find_first_of("?#"));
  const auto slash = url.find('/');
  // Searched only before the first slash, so `host/a@b` keeps its path.
  if (const auto at = url.substr(0, slash).rfind('@'); at != std::string_view::npos)
    url.remove_prefix(at + 1);
  return std::string(url);
}

}  // namespace platform
