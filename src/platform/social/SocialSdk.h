#pragma once
// The social network's SDK as far as the start-up asks: whether it has finished initialising.
// The desktop has no SDK, so it reports ready from the start; tests hold it back.
namespace platform {

class SocialSdk {
 public:
  bool IsInitialized() const { return initialized_; }
  void Initialized(bool initialized) { initialized_ = initialized; }

 private:
  bool initialized_ = true;
};

}  // namespace platform
