#pragma once
// Base of everything the engine owns and hands out weak handles to (objects and components).
// The control block outlives the object so that handles can tell it is gone.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

struct ObjectControl {
  Object* target = nullptr;
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False from the moment the object is removed, although its memory lives to the end of the frame.
  bool IsAlive() const { return control_->alive; }
  uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<ObjectControl>& Control() const { return control_; }

 protected:
  void MarkRemoved() { control_->alive = false; }

 private:
  std::shared_ptr<ObjectControl> control_;
  uint64_t id_;
};

// True when the pointer is set and the object has not been removed.
inline bool Alive(const Object* object) { return object != nullptr && object->IsAlive(); }

}  // namespace engine
