#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Diagnostics.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.run) promise.run->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; it never takes the frame loop down with it.
  try {
    throw;
  } catch (const std::exception& e) {
    Report(LogLevel::Error, std::string("routine failed: ") + e.what());
  } catch (...) {
    Report(LogLevel::Error, "routine failed");
  }
}

}  // namespace engine
