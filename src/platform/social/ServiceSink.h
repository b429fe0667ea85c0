#pragma once
// Where the desktop's stand-ins for the outside services write what the game hands them: one
// JSON line per call in a file (none: the calls are dropped). A line names the service, the call
// and, where there are any, the event name and its parameters in order with their types:
//   {"service":"analytics","call":"CustomEvent","name":"App launch",
//    "params":[{"key":"Way","value":"ordinary","type":"text"}]}
// Credentials never reach a line.
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/Json.h"
#include "platform/social/ServiceParams.h"

namespace platform {

class Log;

class ServiceSink {
 public:
  ServiceSink() = default;
  // An empty path drops every call; a file that cannot be opened is one log line, then the same.
  ServiceSink(const std::filesystem::path& file, Log& log);

  void Write(std::string_view service, std::string_view call, engine::Json fields = engine::Json::object());
  // Parameters as a JSON array; `numbers`: how integers are typed ("int" or "number").
  static engine::Json Params(const ServiceParams& params, std::string_view numbers);

 private:
  std::ofstream out_;
};

}  // namespace platform
