#pragma once

namespace engine {

// What a resource path is loaded as.
enum class ResourceKind { Template, Text, Sprite, Clip, AnimatorController };

}  // namespace engine
