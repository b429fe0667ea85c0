#pragma once
// The text metric texts measure with, per engine; the fixed estimate until one is installed.
#include <memory>

#include "engine/Engine.h"
#include "engine/ui/FixedTextMetric.h"

namespace engine {

class TextMetrics : public EngineModule {
 public:
  explicit TextMetrics(Engine&) : metric_(std::make_unique<FixedTextMetric>()) {}
  const TextMetric& Metric() const { return *metric_; }
  // Null restores the fixed estimate.
  void Use(std::unique_ptr<TextMetric> metric) {
    metric_ = metric ? std::move(metric) : std::make_unique<FixedTextMetric>();
  }

 private:
  std::unique_ptr<TextMetric> metric_;
};

}  // namespace engine
