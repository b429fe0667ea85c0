#include "platform/Log.h"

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
  if (writer_) writer_(level, line);
  hook_.Dispatch(level, line);
}

Subscription Log::Subscribe(std::function<void(LogLevel, std::string_view)> listener) {
  return hook_.Add(std::move(listener));
}

}  // namespace platform
