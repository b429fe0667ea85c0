#pragma once
// A scene the loading scene can open: by name, from the "scenes" asset bundle or built in.
#include <string>
#include <utility>

struct SceneOptions {
  SceneOptions() = default;
  SceneOptions(std::string name, bool loadFromBundle)
      : name(std::move(name)), loadFromBundle(loadFromBundle) {}

  std::string name;
  bool loadFromBundle = false;
};
