/*
 * Gives each object a process-wide unique id and a control block that handles can still read
 * afterwards.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> next_instance_id{1};
}

Object::Object() : control_(std::make_shared<ObjectControl>()), id_(next_instance_id++) {
  control_->target = this;
}

Object::~Object() {
  control_->alive = false;
  control_->target = nullptr;
}

}  // namespace engine
