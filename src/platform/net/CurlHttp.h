#pragma once
// HTTP on libcurl's multi interface: every transfer advances inside Poll, on the caller's
// thread. Redirects are followed to http(s) only (https only for https-only requests).
#include <map>
#include <memory>

#include "platform/net/Http.h"

namespace platform {

class CurlHttp final : public Http {
 public:
  // `caFile`: trust anchors for every request that names none of its own (empty: the system's).
  explicit CurlHttp(std::filesystem::path caFile = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<HttpRequest> GetText(std::string_view url, const HttpOptions& options) override;
  std::shared_ptr<HttpRequest> GetFile(std::string_view url, const std::filesystem::path& target,
                                       const HttpOptions& options) override;
  using Http::GetFile;
  using Http::GetText;

  void Poll() override;
  std::size_t Pending() const { return transfers_.size(); }

 private:
  struct Transfer;
  std::shared_ptr<HttpRequest> Start(std::string_view url, const std::filesystem::path* target,
                                     const HttpOptions& options);
  void Complete(void* easy, int result);
  void Cancel(void* easy);

  std::filesystem::path caFile_;
  void* multi_;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
