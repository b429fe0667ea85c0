#pragma once
// Gives its object a random look at its first frame: the x, y and z parts of its rotation are
// replaced one after the other by those of fresh random rotations.
#include "engine/Component.h"

class Randomrotation : public engine::Component {
 public:
  void OnBegin() override;
  virtual void Main() {}
};
