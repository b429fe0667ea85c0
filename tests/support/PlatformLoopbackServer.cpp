/*
 * Runs an httplib server on a background thread and, for HTTPS, makes its key and certificate with
 * OpenSSL. The constructor writes both PEM files into the object's temporary folder before
 * creating the server, which loads them by path. Start binds the port before launching the thread,
 * so port_ is settled before a request can arrive. Stop ends the listening loop and joins the
 * thread; the destructor calls it too.
 */
#include "support/PlatformLoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace platform::fakes {
namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION, X509_EXTENSION_free>>;

// The OpenSSL PEM writers return 1 on success. The result is checked after fclose, so a failed
// encode doesn't leave the file open.
void WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
  const int ok = write(file);
  std::fclose(file);
  if (ok != 1) throw std::runtime_error("cannot encode " + path.string());
}

// Issuer and subject are the same certificate because it signs itself. X509_add_ext adds a copy,
// so the local owner still frees the extension.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  if (!extension || X509_add_ext(cert, extension.get(), -1) != 1)
    throw std::runtime_error("cannot add a certificate extension");
}

}  // namespace

void MakeLoopbackCertificate(const std::filesystem::path& certPath, const std::filesystem::path& keyPath) {
  Key key(EVP_EC_gen("P-256"));
  if (!key) throw std::runtime_error("cannot make a test key");
  Cert cert(X509_new());
  // Versions are numbered from zero: 2 is X.509 v3, which extensions need.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Offsets are seconds from now, so validity runs from one hour ago to 24 hours ahead.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24L * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(cert.get(), name);
  AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  // Signing comes last because the signature covers the fields and extensions set above; zero
  // means failure.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
    throw std::runtime_error("cannot sign the test certificate");
  WritePem(keyPath, [&](FILE* f) {
    return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(certPath, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
}

PlatformLoopbackServer::PlatformLoopbackServer(Scheme scheme) : scheme_(scheme) {
  if (scheme_ == Scheme::Https) {
    cert_ = folder_ / "loopback.crt";
    key_ = folder_ / "loopback.key";
    MakeLoopbackCertificate(cert_, key_);
    server_ = std::make_unique<httplib::SSLServer>(cert_.c_str(), key_.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
}

PlatformLoopbackServer::~PlatformLoopbackServer() { Stop(); }

bool PlatformLoopbackServer::Start() {
  // One request per connection: a client that keeps connections pooled never holds up Stop.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  // listen_after_bind blocks until the server stops, hence the thread.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stop() only works on a server that is already listening.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return server_->is_running();
}

void PlatformLoopbackServer::Stop() {
  // Covers a server never started and a second Stop, such as the destructor's after an explicit
  // one.
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string PlatformLoopbackServer::HostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::string PlatformLoopbackServer::Url(const std::string& path) const {
  return (scheme_ == Scheme::Https ? "https://" : "http://") + HostAndPort() + path;
}

}  // namespace platform::fakes
