#pragma once
// One GET in flight, shared between the caller and the HTTP service. The service fills it in
// as Poll advances the transfer; the caller reads it (typically in a routine waiting for Done).
// A network failure, an HTTP error status (400 and above), a timeout, the size cap and a cancel
// all end with Succeeded() false and a non-empty Error().
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace platform {

class HttpRequest {
 public:
  bool Done() const { return done_; }
  bool Succeeded() const { return done_ && error_.empty(); }
  const std::string& Error() const { return error_; }
  long Status() const { return status_; }  // the HTTP status, 0 before headers or for file URLs
  // 0..1 of the announced length; 0 while the length is unknown, 1 once done.
  float Progress() const { return done_ ? 1.0f : progress_; }
  std::int64_t BytesReceived() const { return bytes_; }
  // The body of a text request (also of an HTTP error reply); empty for a file request.
  const std::string& Text() const { return text_; }

  // Stops the transfer; a file request removes what it had written. No effect once done.
  void Cancel() {
    if (done_ || !cancel_) return;
    const auto cancel = std::exchange(cancel_, nullptr);
    cancel();
  }

  // For HTTP service implementations.
  std::string& TextBuffer() { return text_; }
  void SetCancel(std::function<void()> cancel) { cancel_ = std::move(cancel); }
  void SetStatus(long status) { status_ = status; }
  void SetProgress(std::int64_t received, float progress) {
    bytes_ = received;
    progress_ = progress;
  }
  void Finish(std::string error) {
    error_ = std::move(error);
    done_ = true;
    cancel_ = nullptr;
  }

 private:
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  float progress_ = 0.0f;
  std::int64_t bytes_ = 0;
  std::string text_;
  std::function<void()> cancel_;
};

}  // namespace platform
