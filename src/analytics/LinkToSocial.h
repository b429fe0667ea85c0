#pragma once
// The two social-page buttons: each opens its page in the browser (the service settings'
// `socialPageFirst` and `socialPageSecond`, https only) and then, when the analytics wrapper
// exists, reports the tap, whatever became of the opening.
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class LinkToSocial : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OpenFacebook();
  void OpenVk();

 private:
  static void Open(std::string_view settingKey);
};
