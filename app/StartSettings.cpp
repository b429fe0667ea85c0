/*
 * Turns local paths into percent-encoded file addresses, tells whether both start addresses stay
 * on this machine, and fills empty ones in the objects of "Init" on each load of that scene.
 */
#include "StartSettings.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "startup/flow/InitLoad.h"
#include "startup/flow/License.h"

namespace app {
namespace {

// A file, or a server on this machine: reaching it needs no network.
bool IsLocal(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return true;
  for (const char* prefix :
       {"http://127.0.0.1", "http://localhost", "https://127.0.0.1", "https://localhost"}) {
    const std::string p(prefix);
    // The host must end right after the prefix: "localhost:8080" passes, while a longer name that
    // merely begins with "localhost" does not.
    if (url.rfind(p, 0) == 0 && (url.size() == p.size() || url[p.size()] == ':' || url[p.size()] == '/'))
      return true;
  }
  return false;
}

}  // namespace

bool StartSettings::LocalOnly() const { return IsLocal(paramsUrl) && IsLocal(bundleUrl); }

void StartSettings::Apply(engine::Engine& engine) const {
  // The handler keeps `this` and a reference to the engine, so both must outlive every later scene
  // load.
  engine.Scenes().SceneLoaded.Connect([this, &engine](const engine::Scene& scene) {
    if (scene.name != "Init") return;
    // The start panel sits hidden behind the gate, so inactive objects count too.
    for (License* gate : engine.FindObjectsOfType<License>(true)) {
      if (gate->urlParam.empty()) gate->urlParam = paramsUrl;
    }
    for (InitLoad* panel : engine.FindObjectsOfType<InitLoad>(true)) {
      if (panel->urlServer.empty()) panel->urlServer = bundleUrl;
    }
  });
}

std::string FileUrl(const std::filesystem::path& path, bool folder) {
  std::error_code ec;
  std::string plain = std::filesystem::absolute(path, ec).lexically_normal().string();
  // On failure absolute() gives an empty path, so the path is used as it was passed.
  if (ec) plain = path.string();
  std::string url = "file://";
  for (unsigned char c : plain) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (safe) {
      url += static_cast<char>(c);
    } else {
      // Room for "%", two hex digits and the ending zero: a blank (0x20) becomes "%20".
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  if (folder && url.back() != '/') url += '/';
  return url;
}

}  // namespace app
