#pragma once
// What a contact step tells both objects: the other object and its collider.
namespace engine {

class GameObject;
class Component;

struct Contact {
  GameObject* other = nullptr;         // the object on the other side
  Component* otherCollider = nullptr;  // its collider component
  bool trigger = false;                // true when either side is a trigger volume
};

}  // namespace engine
