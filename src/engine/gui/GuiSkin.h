#pragma once
// A set of immediate-mode styles by name ("box", "label", "button", "textfield", "toggle" and
// any custom one). Asking for a style the skin lacks gives a style of that name with defaults.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/GuiStyle.h"

namespace engine {

class GuiSkin {
 public:
  explicit GuiSkin(std::string name = "Default") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void SetStyle(GuiStyle style) { styles_[style.name] = std::move(style); }
  GuiStyle Style(std::string_view name) const {
    auto it = styles_.find(name);
    if (it != styles_.end()) return it->second;
    GuiStyle fallback;
    fallback.name = std::string(name);
    return fallback;
  }
  bool HasStyle(std::string_view name) const { return styles_.find(name) != styles_.end(); }

 private:
  std::string name_;
  std::map<std::string, GuiStyle, std::less<>> styles_;
};

using GuiSkinPtr = std::shared_ptr<const GuiSkin>;

}  // namespace engine
