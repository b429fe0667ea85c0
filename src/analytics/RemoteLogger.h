#pragma once
// Forwards the developer log to a web endpoint (`remoteLogUrl` of the service settings), so a
// device's log can be read remotely. While active it hears every line of the log, queues it and
// sends the queue in batches of at most 10 lines per HTTPS GET, one request at a time:
//   <url>?p=<line>____<line>...
// Each line is encoded per UTF-16 unit (letters and digits as they are, a blank as "+", any
// other unit as "%" and its lower-case hexadecimal code, so "_" is %5f and the separator never
// occurs inside a line). Off while no address is set.
//
// Bounds, so a hung endpoint cannot stop forwarding for good or let the queue grow without end:
// a request fails after 15 s; the queue keeps the newest 1,000 lines (the next batch opens with
// one "dropped N" line); a request stays under 8 KiB (a batch ends early; a line too long alone
// is cut with a marker). Secrets are masked by the log before a line arrives here.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "platform/Subscription.h"

namespace platform {
class HttpRequest;
}

class RemoteLogger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  void HandleLog(std::string_view logString);
  void SendLog();
  static std::string UrlEncode(std::string_view instring);

  static constexpr std::size_t kBatchLines = 10;
  static constexpr std::size_t kMaxQueued = 1000;
  static constexpr std::size_t kMaxRequestBytes = 8 * 1024;
  static constexpr std::string_view kCutMarker = " [cut]";

  std::string url;
  bool sema = false;
  std::deque<std::string> log;
  std::string t_url;          // the last request's address, for inspection only
  std::size_t dropped = 0;    // lines dropped by the cap since the last batch
  float timeoutSeconds = 15;  // a request still open then has failed

 private:
  engine::Routine WaitForRequest(std::shared_ptr<platform::HttpRequest> www);
  platform::Subscription subscription_;
  std::shared_ptr<platform::HttpRequest> request_;
  bool sending_ = false;
};
