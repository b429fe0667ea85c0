#include "hud/Status.h"

ENGINE_REGISTER(Status);

void Status::Describe(engine::TypeDescription&) {}

void Status::OnCreate() { ClaimInstance(false); }

void Status::OnRemove() { ReleaseInstance(); }

void Status::AddExpInfo(std::int32_t amount) { infoQueue.push_back("+" + std::to_string(amount) + " EXP"); }

void Status::SetCountReanimator(std::int32_t count) {
  countReanimatorText = count > 0 ? std::to_string(count) : "";
}
