/*
 * Randomises an object's orientation once, in three passes that each overwrite a single quaternion
 * part and leave w unwritten.
 */
#include "locations/scene/Randomrotation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "platform/Services.h"

ENGINE_REGISTER(Randomrotation);

namespace {

// A uniformly random rotation (Shoemake's method over three draws).
glm::quat RandomRotation(platform::Random& random) {
  constexpr float kTwoPi = 6.28318530718f;
  const float u1 = random.Value();
  const float u2 = random.Value() * kTwoPi;
  const float u3 = random.Value() * kTwoPi;
  const float a = std::sqrt(1 - u1);
  const float b = std::sqrt(u1);
  // glm's constructor takes w first, so w is b * cos(u3). The squares of a and b add up to 1,
  // which gives the result unit length.
  return glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

}  // namespace

void Randomrotation::OnBegin() {
  platform::Random& random = platform::Current().Random();
  for (int part = 0; part < 3; ++part) {
    // The rotation is read back in each pass, so the parts written earlier are carried along.
    glm::quat rotation = transform().Rotation();
    rotation[part] = RandomRotation(random)[part];
    transform().Rotation(rotation);
  }
}
