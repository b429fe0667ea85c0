#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpRequest.h"

namespace platform {

// HTTP GET driven by Poll, which the frame loop calls once per frame; nothing runs between polls.
// Addresses must be http, https or file; TLS certificates are always verified.
class Http {
 public:
  virtual ~Http() = default;

  virtual std::shared_ptr<HttpRequest> GetText(std::string_view url, const HttpOptions& options) = 0;
  // Streams the body into `target` (created or truncated). The file is removed again when the
  // request fails or is cancelled.
  virtual std::shared_ptr<HttpRequest> GetFile(std::string_view url, const std::filesystem::path& target,
                                               const HttpOptions& options) = 0;
  std::shared_ptr<HttpRequest> GetText(std::string_view url) { return GetText(url, HttpOptions{}); }

  virtual void Poll() = 0;
};

}  // namespace platform
