#pragma once
// The HUD of a location or the home: reached through Status::Instance(), which is null in
// scenes without a HUD ("Init", "MainMenu", "IntermediateScene"); callers skip it then.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/SingleInstance.h"

class Status : public engine::SingleInstance<Status> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Queues the pop-up "+<amount> EXP".
  void AddExpInfo(std::int32_t amount);
  // Shows the revive count; hidden at 0 or less.
  void SetCountReanimator(std::int32_t count);

  // Pop-up texts waiting to be shown, oldest first.
  std::deque<std::string> infoQueue;
  // The revive counter's text; empty while hidden.
  std::string countReanimatorText;
};
