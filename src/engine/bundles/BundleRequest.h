#pragma once
// A bundle file being loaded in the background. Once IsDone, AssetBundle() is the bundle, or
// null when the file could not be read (Error() says why).
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/bundles/BundleFile.h"

namespace engine {

class AssetBundle;

class BundleRequest {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  const std::shared_ptr<engine::AssetBundle>& AssetBundle() const { return bundle_; }
  const std::string& Error() const { return error_; }
  Signal<> completed;

 private:
  friend class AssetBundles;
  struct Outcome {
    std::optional<std::vector<BundleEntry>> entries;
    std::string error;
  };
  std::string name_;
  std::future<Outcome> reading_;
  bool done_ = false;
  std::shared_ptr<engine::AssetBundle> bundle_;
  std::string error_;
};

}  // namespace engine
