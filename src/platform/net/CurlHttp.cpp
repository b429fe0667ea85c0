/*
 * Runs downloads through one libcurl multi handle. Start checks the address, sets up an easy
 * handle with its Transfer and enters both in transfers_; data moves only in Poll, where libcurl
 * calls Transfer::Write, ended transfers go to Complete and the rest report progress. A transfer
 * ends in Complete, Cancel or the destructor, which close its file, free the easy handle and
 * finish the request. Poll therefore has to be called repeatedly while requests are pending.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>

namespace platform {
namespace {
// libcurl wants its global setup done before other calls; call_once runs it a single time however
// many CurlHttp objects exist, and makes other threads wait for it.
void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool AllowedScheme(std::string_view url, bool httpsOnly) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  std::ranges::transform(scheme, scheme.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (httpsOnly) return scheme == "https";
  return scheme == "http" || scheme == "https" || scheme == "file";
}

std::string TooLarge(std::int64_t limit) {
  return "response larger than " + std::to_string(limit) + " bytes";
}
}  // namespace

// libcurl holds raw pointers to this object and its errorBuffer, so it must stay at one address
// until its easy handle is cleaned up. The unique_ptr in transfers_ keeps that address stable.
struct CurlHttp::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::FILE* file = nullptr;
  std::filesystem::path target;
  std::int64_t limit = 0;
  std::int64_t received = 0;
  bool overLimit = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // With limit 100 and 90 received, a block of 20 is refused whole and received stays 90;
    // exactly 100 bytes still pass. overLimit tells Complete why libcurl reports a write error.
    if (t.received + static_cast<std::int64_t>(bytes) > t.limit) {
      t.overLimit = true;
      return 0;  // aborts the transfer
    }
    t.received += static_cast<std::int64_t>(bytes);
    if (t.file != nullptr) return std::fwrite(data, 1, bytes, t.file);
    t.request->TextBuffer().append(data, bytes);
    return bytes;
  }

  // Closes the file, and removes it unless the transfer succeeded.
  void CloseFile(bool keep) {
    // Text transfers have no file, and a closed one is set to null, so a repeated call does
    // nothing.
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
    if (!keep) {
      std::error_code ignored;
      std::filesystem::remove(target, ignored);
    }
  }
};

CurlHttp::CurlHttp(std::filesystem::path caFile) : caFile_(std::move(caFile)) {
  InitialiseCurlOnce();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  *alive_ = false;
  // Easy handles leave the multi handle before they are cleaned up, and the multi handle goes
  // last, as libcurl requires.
  for (auto& [easy, transfer] : transfers_) {
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    transfer->CloseFile(false);
    transfer->request->Finish("cancelled");
  }
  curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpRequest> CurlHttp::GetText(std::string_view url, const HttpOptions& options) {
  return Start(url, nullptr, options);
}

std::shared_ptr<HttpRequest> CurlHttp::GetFile(std::string_view url, const std::filesystem::path& target,
                                               const HttpOptions& options) {
  return Start(url, &target, options);
}

std::shared_ptr<HttpRequest> CurlHttp::Start(std::string_view url, const std::filesystem::path* target,
                                             const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  if (!AllowedScheme(url, options.httpsOnly) || url.find('\0') != std::string_view::npos) {
    // A refusal comes back as an already finished request, not as null.
    request->Finish(options.httpsOnly ? "unsupported address (only https is allowed)"
                                      : "unsupported address (only http, https and file are allowed)");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->limit = options.maxBytes;
  if (target != nullptr) {
    transfer->target = *target;
    // Opening with "wb" empties an existing target at once, before any data has arrived.
    transfer->file = std::fopen(target->c_str(), "wb");
    if (transfer->file == nullptr) {
      request->Finish("cannot write the file " + target->filename().string());
      return request;
    }
  }
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  // A terminated copy, since a string_view need not end in NUL. libcurl copies string options, so
  // this may go when Start returns.
  const std::string address(url);
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, options.httpsOnly ? "https" : "http,https,file");
  // "file" is left out here, so a server cannot redirect a request to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, options.httpsOnly ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
  // libcurl reads -1 as no limit, so negative values are raised to 0.
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, std::max(0L, options.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The request's own CA file wins over the one from the constructor; with neither, libcurl keeps
  // its default.
  const std::string caFile = options.tlsCaFile.empty() ? caFile_.string() : options.tlsCaFile;
  if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  if (options.stallTimeout.count() > 0) {
    // Ends a transfer that stays below one byte per second for this long; libcurl takes the time
    // in seconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallTimeout.count()));
  }
  // Stops a reply whose declared size is too large before its body arrives; Write catches one that
  // declares no size.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);

  // A request can outlive this object. Once alive_ is destroyed the lock fails, and the callback
  // does not touch the dangling `this`.
  std::weak_ptr<bool> alive = alive_;
  request->SetCancel([this, alive, easy] {
    if (alive.lock()) Cancel(easy);
  });
  curl_multi_add_handle(multi_, easy);
  transfers_.emplace(easy, std::move(transfer));
  return request;
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    // The handle and result are passed as copies, because the message becomes invalid when
    // Complete removes the handle.
    if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
  }
  for (auto& [easy, transfer] : transfers_) {
    curl_off_t total = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // 50 of 200 bytes give 0.25; an unknown total stays at 0 until Complete sets 1.
    const float progress =
        total > 0 ? std::min(1.0f, static_cast<float>(transfer->received) / static_cast<float>(total)) : 0.0f;
    transfer->request->SetProgress(transfer->received, progress);
  }
}

void CurlHttp::Complete(void* easy, int result) {
  const auto found = transfers_.find(easy);
  if (found == transfers_.end()) return;
  Transfer& t = *found->second;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  t.request->SetStatus(status);
  std::string error;
  // Tested first, because the abort in Write arrives here as a plain write error.
  if (t.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
    error = TooLarge(t.limit);
  } else if (result != CURLE_OK) {
    error = curl_easy_strerror(static_cast<CURLcode>(result));
    if (t.errorBuffer[0] != '\0') error += std::string(": ") + t.errorBuffer;
  } else if (status >= 400) {
    // libcurl counts an error page as a successful transfer, so the status has to be tested too; a
    // downloaded file is then deleted.
    error = "HTTP error " + std::to_string(status);
  }
  // Buffered bytes may fail only now. This has to come before CloseFile, which ignores the result
  // of fclose and needs to know whether to keep the file.
  if (t.file != nullptr && std::fflush(t.file) != 0 && error.empty()) error = "could not write the file";
  t.CloseFile(error.empty());
  t.request->SetProgress(t.received, 1.0f);
  // Keeps the request alive past the erase, which destroys t. Finish comes last, so whatever it
  // sets off finds the transfer already gone.
  auto request = t.request;
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  transfers_.erase(found);
  request->Finish(std::move(error));
}

void CurlHttp::Cancel(void* easy) {
  const auto found = transfers_.find(easy);
  if (found == transfers_.end()) return;
  auto request = found->second->request;
  // Deletes the partial file. As in Complete, the easy handle is cleaned up before the erase frees
  // the Transfer it points to.
  found->second->CloseFile(false);
  curl_multi_remove_handle(multi_, easy);
  curl_easy_cleanup(easy);
  transfers_.erase(found);
  request->Finish("cancelled");
}

}  // namespace platform
