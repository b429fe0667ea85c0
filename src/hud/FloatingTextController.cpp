#include "hud/FloatingTextController.h"

#include "engine/Transform.h"
#include "platform/Services.h"

namespace {

struct Shared {
  std::vector<FloatingTextController::Request> requests;
};

}  // namespace

void FloatingTextController::CreateFloatingText(const std::string& text, engine::Transform* location) {
  if (!platform::Installed()) return;
  auto& requests = Requests();
  // Only the latest texts matter to the screen; keep the list from growing without end.
  constexpr size_t kKept = 256;
  if (requests.size() >= kKept) requests.erase(requests.begin());
  requests.push_back({text, location != nullptr ? &location->gameObject() : nullptr});
}

std::vector<FloatingTextController::Request>& FloatingTextController::Requests() {
  return platform::Current().State<Shared>().requests;
}
