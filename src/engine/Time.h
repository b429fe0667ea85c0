#pragma once
// Frame time as the game reads it. Game time is scaled by the time scale; unscaled time is not.
// Inside a physics step the frame time is the fixed step.
#include <cstdint>

namespace engine {

class Time {
 public:
  float DeltaTime() const { return in_physics_step_ ? kFixedDeltaTime * time_scale_ : delta_time_; }
  float UnscaledDeltaTime() const { return unscaled_delta_time_; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  float TimeScale() const { return time_scale_; }
  void TimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  // Game time since the start, scaled.
  float Now() const { return static_cast<float>(time_); }
  float UnscaledNow() const { return static_cast<float>(unscaled_time_); }
  float RealtimeSinceStartup() const { return static_cast<float>(unscaled_time_); }
  float TimeSinceLevelLoad() const { return static_cast<float>(time_ - level_load_time_); }
  int64_t FrameCount() const { return frame_count_; }
  bool InPhysicsStep() const { return in_physics_step_; }
  // The frame rate the program paces real-time runs at; -1 leaves it to the platform.
  int32_t TargetFrameRate() const { return target_frame_rate_; }
  void TargetFrameRate(int32_t framesPerSecond) {
    target_frame_rate_ = framesPerSecond <= 0 ? -1 : framesPerSecond;
  }

  // Precise forms for the engine's own bookkeeping.
  double PreciseNow() const { return time_; }
  double PreciseUnscaledNow() const { return unscaled_time_; }

  static constexpr float kFixedDeltaTime = 0.02f;
  // A long frame advances game time by at most this much, so physics cannot spiral.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

 private:
  friend class Engine;
  float delta_time_ = 0;
  float unscaled_delta_time_ = 0;
  float time_scale_ = 1;
  double time_ = 0;
  double unscaled_time_ = 0;
  double level_load_time_ = 0;
  double fixed_time_ = 0;
  int64_t frame_count_ = 0;
  int32_t target_frame_rate_ = -1;
  bool in_physics_step_ = false;
};

}  // namespace engine
