#pragma once
// Checks a scene or template document's shape before it is packed, so that a broken document
// stops the build instead of a player's scene load.
#include <string>

#include "engine/Json.h"

namespace engine {

// Empty when the scene document (with "objects") is sound, else the first problem found,
// with the path of the offending entry ("objects[2].components[0]: ...").
std::string ValidateSceneDocument(const Json& document);
// The same for a template document (with "object").
std::string ValidateTemplateDocument(const Json& document);

}  // namespace engine
