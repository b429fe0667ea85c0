/*
 * Sends each line to the writer and then to the subscribers, both getting the same masked text.
 * Masking applies to lines written after AddSecret, so secrets have to be registered before
 * anything logs them.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace platform {

Log::Log()
    : Log([](LogLevel level, std::string_view line) {
        const auto name = LogLevelName(level);
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(line.size()), line.data());
      }) {}

Log::Log(Writer writer) : writer_(std::move(writer)) {}

void Log::Write(LogLevel level, std::string_view line) {
  if (!enabled_) return;
  if (secrets_.empty()) {
    if (writer_) writer_(level, line);
    hook_.Dispatch(level, line);
    return;
  }
  const std::string masked = Masked(line);
  if (writer_) writer_(level, masked);
  hook_.Dispatch(level, masked);
}

void Log::AddSecret(std::string secret) {
  // An empty secret would match at every position, and the loop in Masked would never end.
  if (secret.empty() || std::ranges::find(secrets_, secret) != secrets_.end()) return;
  secrets_.push_back(std::move(secret));
  // Longest first, so a secret that holds another is masked whole.
  std::ranges::sort(secrets_, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string Log::Masked(std::string_view line) const {
  std::string out(line);
  for (const auto& secret : secrets_) {
    // The search goes on behind the mask just written, so a secret made of asterisks cannot match
    // its own mask forever. With the secret "abcd", "x abcd y" is hit at 2, becomes "x *** y" and
    // is searched again from 5.
    for (auto at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 3))
      out.replace(at, secret.size(), "***");
  }
  return out;
}

Subscription Log::Subscribe(std::function<void(LogLevel, std::string_view)> listener) {
  return hook_.Add(std::move(listener));
}

}  // namespace platform
