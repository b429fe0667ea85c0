#pragma once
// The developer log. Lines are for developers, never shown to players. The run-wide switch
// (`Enabled`) silences everything, hook included: the first scene turns it off in play and a
// development setting turns it back on. Installed services route engine diagnostics here.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogLevel.h"
#include "platform/ListenerList.h"
#include "platform/Subscription.h"

namespace platform {

// The engine's levels: engine diagnostics and platform lines are one kind of line.
using engine::LogLevel;
using engine::LogLevelName;

class Log {
 public:
  using Writer = std::function<void(LogLevel, std::string_view)>;

  // Lines go to standard error unless a writer is given.
  Log();
  explicit Log(Writer writer);

  void Write(LogLevel level, std::string_view line);
  void Verbose(std::string_view line) { Write(LogLevel::Verbose, line); }
  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }

  bool Enabled() const { return enabled_; }
  void Enabled(bool enabled) { enabled_ = enabled; }

  // Hears every line that passes the switch (the remote logger subscribes here).
  Subscription Subscribe(std::function<void(LogLevel, std::string_view)> listener);

  // Every later line shows "***" wherever the secret stands, for the writer and every listener
  // alike (lines can leave the device). Empty secrets are ignored.
  void AddSecret(std::string secret);
  // The line with every registered secret masked.
  std::string Masked(std::string_view line) const;

 private:
  Writer writer_;
  bool enabled_ = true;
  ListenerList<LogLevel, std::string_view> hook_;
  std::vector<std::string> secrets_;
};

}  // namespace platform
