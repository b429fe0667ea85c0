#pragma once
#include <string>
#include <vector>

namespace engine {

// What a resource path is loaded as.
enum class ResourceKind { Template, Text, Sprite, Clip, AnimatorController, Mixer };

// A resource a document names, as a field of a described type says (see CollectResources).
struct ResourceUse {
  ResourceKind kind = ResourceKind::Template;
  std::string path;
};
using ResourceUses = std::vector<ResourceUse>;

}  // namespace engine
