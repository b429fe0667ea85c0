/*
 * Collects developer log lines in a queue and sends them in batches as the query of a GET request.
 * The log subscription feeds HandleLog, OnFrame calls SendLog whenever no request is open, and
 * WaitForRequest frees the way for the next batch. `sema` marks an open request and spans frames;
 * `sending_` covers only the building and starting of one, inside SendLog.
 */
#include "analytics/RemoteLogger.h"

#include <chrono>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/text/Utf16.h"

ENGINE_REGISTER(RemoteLogger);

namespace {
constexpr std::string_view kSeparator = "____";
constexpr std::string_view kQuery = "?p=";

void AppendEncoded(std::string& out, char16_t unit) {
  if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9')) {
    out += static_cast<char>(unit);
  } else if (unit == u' ') {
    out += '+';
  } else {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digits;
    // Digits are put in front from the lowest four bits up, then padded to two. A line feed (0x0A)
    // gives "%0a", "_" gives "%5f", and a unit such as 0x0416 gives three digits, "%416".
    for (unsigned v = unit; v != 0; v >>= 4) digits.insert(digits.begin(), kHex[v & 0xF]);
    while (digits.size() < 2) digits.insert(digits.begin(), '0');
    out += '%';
    out += digits;
  }
}

// The line encoded within `budget` bytes; a line that does not fit is cut between units and
// ends with the encoded marker.
std::string EncodeWithin(std::string_view line, std::size_t budget) {
  std::string whole = RemoteLogger::UrlEncode(line);
  if (whole.size() <= budget) return whole;
  const std::string marker = RemoteLogger::UrlEncode(RemoteLogger::kCutMarker);
  std::string out;
  for (const char16_t unit : platform::text::ToUtf16(line)) {
    std::string next;
    AppendEncoded(next, unit);
    // The marker's encoded length is reserved before each unit is added. " [cut]" encodes to
    // "+%5bcut%5d", 10 bytes, so a budget of 20 leaves 10 for the line, and an escape is taken
    // whole or not at all.
    if (out.size() + next.size() + marker.size() > budget) break;
    out += next;
  }
  return out + marker;
}
}  // namespace

void RemoteLogger::Describe(engine::TypeDescription& t) {
  t.Field("timeoutSeconds", &RemoteLogger::timeoutSeconds);
  t.Method("SendLog", &RemoteLogger::SendLog);
}

void RemoteLogger::OnCreate() {
  KeepAcrossScenes(gameObject());
  if (url.empty()) url = platform::Current().Settings().Get("remoteLogUrl");
}

void RemoteLogger::OnActivate() {
  // A request still on its way when the object went inactive is waited for again.
  if (sema && request_) StartRoutine(WaitForRequest(request_));
  // Without an address there is no subscription, so the queue isn't filled from the log.
  if (url.empty()) return;
  subscription_ = platform::Current().Log().Subscribe(
      [this](platform::LogLevel, std::string_view line) { HandleLog(line); });
}

// Only listening stops here. The queued lines and an open request are kept for the next
// activation.
void RemoteLogger::OnDeactivate() { subscription_.Disconnect(); }

void RemoteLogger::OnFrame() {
  if (!sema && !log.empty()) SendLog();
}

void RemoteLogger::HandleLog(std::string_view logString) {
  // What is logged while a request is built belongs to that request, never to the queue.
  if (sending_) return;
  log.emplace_back(logString);
  while (log.size() > kMaxQueued) {
    log.pop_front();
    ++dropped;
  }
}

std::string RemoteLogger::UrlEncode(std::string_view instring) {
  std::string out;
  for (const char16_t unit : platform::text::ToUtf16(instring)) AppendEncoded(out, unit);
  return out;
}

void RemoteLogger::SendLog() {
  if (sema || log.empty() || url.empty()) return;
  sema = true;
  sending_ = true;
  if (dropped > 0) {
    // The notice goes to the front so that it is taken as this batch's first line, and it counts
    // towards the ten.
    log.push_front("RemoteLogger: dropped " + std::to_string(dropped) + " lines");
    dropped = 0;
  }
  std::string address = url + std::string(kQuery);
  // The comparison keeps the unsigned subtraction from wrapping when the address alone fills the
  // limit.
  const std::size_t room = kMaxRequestBytes > address.size() ? kMaxRequestBytes - address.size() : 0;
  address += EncodeWithin(log.front(), room);
  log.pop_front();
  for (std::size_t n = 1; n < kBatchLines && !log.empty(); ++n) {
    std::string encoded = UrlEncode(log.front());
    // A line that doesn't fit stays queued and opens the next batch, where EncodeWithin can cut
    // it. Only a first line is ever cut.
    if (address.size() + kSeparator.size() + encoded.size() > kMaxRequestBytes) break;
    address += kSeparator;
    address += encoded;
    log.pop_front();
  }
  t_url = address;
  platform::HttpOptions options;
  options.httpsOnly = true;
  options.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(timeoutSeconds * 1000));
  options.maxBytes = 64 * 1024;  // the reply is not read
  request_ = platform::Current().Http().GetText(address, options);
  StartRoutine(WaitForRequest(request_));
  sending_ = false;
}

engine::Routine RemoteLogger::WaitForRequest(std::shared_ptr<platform::HttpRequest> www) {
  auto done = [www] { return www->Done(); };
  co_await engine::WaitUntil{done};
  // The outcome is not reported: the lines are gone either way.
  sema = false;
  // Clearing this together with `sema` keeps OnActivate from waiting again for a finished request.
  request_.reset();
}
