#pragma once
// An HTTP or HTTPS server on 127.0.0.1 at a free port, for the test that starts it. Register
// routes on Routes() before Start(); the destructor stops it and joins its thread. The HTTPS
// server presents a self-signed certificate for the IP 127.0.0.1, made when it is constructed;
// clients trust it through CaFile().
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "support/PlatformTempFolder.h"

namespace platform::fakes {

class PlatformLoopbackServer {
 public:
  enum class Scheme { Http, Https };

  explicit PlatformLoopbackServer(Scheme scheme = Scheme::Http);
  ~PlatformLoopbackServer();
  PlatformLoopbackServer(const PlatformLoopbackServer&) = delete;
  PlatformLoopbackServer& operator=(const PlatformLoopbackServer&) = delete;

  httplib::Server& Routes() { return *server_; }
  // Binds and starts listening; false when no port could be bound.
  bool Start();
  void Stop();
  std::string Url(const std::string& path) const;
  // "127.0.0.1:<port>".
  std::string HostAndPort() const;
  int Port() const { return port_; }
  // The certificate in PEM form (HTTPS only): the trust anchor for the server.
  const std::filesystem::path& CaFile() const { return cert_; }

 private:
  Scheme scheme_;
  PlatformTempFolder folder_;
  std::filesystem::path cert_;
  std::filesystem::path key_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
};

// Writes a fresh key and a self-signed certificate for the IP 127.0.0.1 (PEM files).
void MakeLoopbackCertificate(const std::filesystem::path& cert, const std::filesystem::path& key);

}  // namespace platform::fakes
