/*
 * Turns each analytics call into one sink record under the same service name, with integer
 * parameters typed "int". Nothing is kept between calls, so they may come in any order. Purchases
 * and progression starts are rebuilt as a name plus a parameter list, which gives their lines the
 * same layout as custom events.
 */
#include "platform/social/DesktopAnalyticsSdk.h"

namespace platform {
namespace {
constexpr std::string_view kAnalytics = "analytics";
}

void DesktopAnalyticsSdk::Initialize(std::string_view appId, std::string_view) {
  // Only whether an id was given: credentials stay out of the sink.
  sink_.Write(kAnalytics, "Initialize", {{"configured", !appId.empty()}});
}

// The list keeps its order, and each entry carries its type: a key `Level` with the integer 3 is
// written with value 3 and type "int".
void DesktopAnalyticsSdk::CustomEvent(std::string_view name, const ServiceParams& params) {
  sink_.Write(kAnalytics, "CustomEvent",
              {{"name", std::string(name)}, {"params", ServiceSink::Params(params, "int")}});
}

// The step is a plain field of the line, not a parameter entry, so it has no type beside it.
void DesktopAnalyticsSdk::TutorialStep(std::int32_t step) {
  sink_.Write(kAnalytics, "TutorialStep", {{"step", step}});
}

void DesktopAnalyticsSdk::LevelUp(std::int32_t level) {
  sink_.Write(kAnalytics, "LevelUp", {{"level", level}});
}

// The purchase id takes the place of the event name; the other four arguments become parameters in
// this fixed order, amount and price as integers.
void DesktopAnalyticsSdk::StorePurchase(std::string_view purchaseId, std::string_view purchaseType,
                                        std::int32_t amount, std::int32_t price, std::string_view currency) {
  sink_.Write(kAnalytics, "StorePurchase",
              {{"name", std::string(purchaseId)},
               {"params", ServiceSink::Params({{"purchaseType", std::string(purchaseType)},
                                               {"purchaseAmount", amount},
                                               {"purchasePrice", price},
                                               {"purchaseCurrency", std::string(currency)}},
                                              "int")}});
}

void DesktopAnalyticsSdk::ProgressionStart(std::string_view name, std::string_view source,
                                           std::int32_t difficulty) {
  sink_.Write(kAnalytics, "ProgressionStart",
              {{"name", std::string(name)},
               {"params",
                ServiceSink::Params({{"source", std::string(source)}, {"difficulty", difficulty}}, "int")}});
}

}  // namespace platform
