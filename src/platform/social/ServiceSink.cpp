/*
 * Appends one JSON object per call to a file; whether the stream is open decides if calls are
 * written or dropped.
 */
#include "platform/social/ServiceSink.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"

namespace platform {

ServiceSink::ServiceSink(const std::filesystem::path& file, Log& log) {
  if (file.empty()) return;
  out_.open(file, std::ios::binary | std::ios::app);
  if (!out_) log.Warning("Service sink: cannot open " + file.filename().string() + "; calls are dropped");
}

void ServiceSink::Write(std::string_view service, std::string_view call, engine::Json fields) {
  // Covers a default-made sink, an empty path and a failed open alike.
  if (!out_.is_open()) return;
  engine::Json line = engine::Json::object();
  line["service"] = std::string(service);
  line["call"] = std::string(call);
  // Copied last, so a field named `service` or `call` would replace the value set above.
  for (auto& [key, value] : fields.items()) line[key] = value;
  out_ << codec::WriteJson(line) << '\n';
  // Flushed per line, so finished lines survive a crash of the program.
  out_.flush();
}

engine::Json ServiceSink::Params(const ServiceParams& params, std::string_view numbers) {
  // An array keeps the order and repeated keys, which an object would not.
  engine::Json out = engine::Json::array();
  for (const auto& param : params) {
    engine::Json entry = engine::Json::object();
    entry["key"] = param.key;
    if (const auto* text = std::get_if<std::string>(&param.value)) {
      entry["value"] = *text;
      entry["type"] = "text";
    } else {
      entry["value"] = std::get<std::int32_t>(param.value);
      entry["type"] = std::string(numbers);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace platform
