#pragma once
// Whether `--goto` can open a scene now: a scene of the downloaded "scenes" bundle needs the
// bundle on disk holding it, any other scene must be built in.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}
class GameManager;

namespace app {

// Why the scene cannot be opened now; empty when it can.
std::string GotoRefusal(engine::Engine& engine, const GameManager& manager,
                        const std::filesystem::path& dataFolder, std::string_view scene);

}  // namespace app
