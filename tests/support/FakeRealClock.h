#pragma once
// Wall-clock seconds that pass only when the test says so, for code that waits on real time
// (a script's wait for a download) while frames run as fast as the test steps them.
#include <functional>

namespace vorlane::testing {

class FakeRealClock {
 public:
  double Now() const { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  std::function<double()> Function() {
    return [this] { return now_; };
  }

 private:
  double now_ = 1000;
};

}  // namespace vorlane::testing
