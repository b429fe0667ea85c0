#pragma once
// Where the first scene fetches from: the remote parameter file and the bundle server are
// settings of the program, handed to the agreement gate and the start panel of "Init" when
// their scene leaves them empty.
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct StartSettings {
  std::string paramsUrl;  // the parameter file; the gate adds "?r=" and a number
  std::string bundleUrl;  // a bundle's address is this plus its name

  // True when both addresses are local files or servers on this machine, so nothing needs the
  // network.
  bool LocalOnly() const;
  // Fills the first scene's empty addresses each time "Init" loads.
  void Apply(engine::Engine& engine) const;
};

// "file://" and the absolute path, percent-encoded; a folder's address ends with "/".
std::string FileUrl(const std::filesystem::path& path, bool folder);

}  // namespace app
