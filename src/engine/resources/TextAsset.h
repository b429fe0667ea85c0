#pragma once
// A text resource (JSON layouts, XML, plain text) by resource path.
#include <memory>
#include <string>

namespace engine {

struct TextAsset {
  std::string name;
  std::string text;
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
