#pragma once
// Keeps the desktop store close to what was played, so a killed program loses little: what the
// game wrote reaches the disk at every scene switch and otherwise at most `delay` after the
// first change that is not on disk yet. It flushes only between frames, never in the middle of
// an operation that must reach the disk whole (the snapshot restore runs inside one call). The
// player's answers (agreement, name) are flushed by the game itself when they are given.
#include <chrono>
#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class SaveFlusher {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kDefaultDelay{1000};

  explicit SaveFlusher(std::chrono::milliseconds delay = kDefaultDelay,
                       Clock now = &std::chrono::steady_clock::now)
      : delay_(delay), now_(std::move(now)) {}

  // Hears the engine's scene switches.
  void Attach(engine::Engine& engine);
  // Called between two frames.
  void BetweenFrames();

 private:
  std::chrono::milliseconds delay_;
  Clock now_;
  std::optional<std::chrono::steady_clock::time_point> changed_since_;
  bool scene_switched_ = false;
};

}  // namespace app
