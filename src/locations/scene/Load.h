#pragma once
// Opens the scene "Hospitle" at its first frame.
#include "engine/Component.h"

class Load : public engine::Component {
 public:
  void OnBegin() override;
  virtual void Main() {}
};
