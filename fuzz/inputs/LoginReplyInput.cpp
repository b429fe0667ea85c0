// The game server's login reply: key-value pairs joined by "&" and "=".
#include "FuzzInputs.h"
#include "analytics/NetworkApi.h"

namespace fuzz {

void LoginReply(std::string_view bytes) {
  const auto pairs = NetworkApi::ParseReply(bytes);
  if (!pairs) return;
  std::string again;
  for (const auto& [key, value] : *pairs) {
    Check(!key.empty() && !value.empty(), "a pair with an empty key or value");
    // With no separator inside a key or value, the joined text splits in only one way.
    Check(key.find_first_of("&=") == std::string::npos && value.find_first_of("&=") == std::string::npos,
          "a separator inside a key or value");
    if (!again.empty()) again += '&';
    again += key + "=" + value;
  }
  // Two pairs rebuild as "a=1&b=2". An empty list rebuilds as empty text, which must then read as
  // an empty list too.
  const auto reread = NetworkApi::ParseReply(again);
  Check(reread && *reread == *pairs, "the pairs change when written again");
}

}  // namespace fuzz
