/*
 * Throws a burst of model copies from the object's position and then removes the object.
 * Everything happens in one OnBegin call: the count is settled, the sound played, and each copy is
 * placed, pushed and given its own removal time. The draws come from the platform's random source,
 * so nothing runs until the services are installed.
 */
#include "locations/pickups/ItemsDroperPack.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "hud/AudioSettings.h"
#include "platform/Services.h"

ENGINE_REGISTER(ItemsDroperPack);

namespace {

int32_t Draw(int32_t min, int32_t max) { return platform::Current().Random().Range(min, max); }

// A rotation drawn evenly over all orientations.
glm::quat RandomRotation() {
  auto& random = platform::Current().Random();
  const float u = random.Value();
  const float a = glm::two_pi<float>() * random.Value();
  const float b = glm::two_pi<float>() * random.Value();
  // The squares of s and r add up to 1, so the quaternion has unit length before normalising: u =
  // 0.25 gives s of about 0.866 and r = 0.5.
  const float s = std::sqrt(1 - u);
  const float r = std::sqrt(u);
  return glm::normalize(glm::quat(r * std::cos(b), s * std::sin(a), s * std::cos(a), r * std::sin(b)));
}

}  // namespace

void ItemsDroperPack::Describe(engine::TypeDescription& t) {
  t.Field("Item", &ItemsDroperPack::Item);
  t.Field("Number", &ItemsDroperPack::Number);
  t.Field("RandomNum", &ItemsDroperPack::RandomNum);
  t.Field("Force", &ItemsDroperPack::Force);
  t.Field("Sounds", &ItemsDroperPack::Sounds);
  t.Field("LifeTimeItem", &ItemsDroperPack::LifeTimeItem);
}

void ItemsDroperPack::OnBegin() {
  if (Item.empty() || !platform::Installed()) return;
  // The upper bound is excluded, so a Number of 5 becomes 0 to 4, and 0 throws nothing. The drawn
  // value replaces the field.
  if (RandomNum) Number = Draw(0, Number);
  const glm::vec3 here = transform().Position();
  if (Sounds)
    engine().Module<engine::Audio>().PlayClipAtPoint(Sounds, here, AudioSettings::GetCurrentSoundVolume());
  // Whole numbers are drawn, so a fraction of Force is dropped: 50.9 acts as 50. The upward part
  // starts at 0, so no copy is pushed down.
  const auto force = static_cast<int32_t>(Force);
  for (int32_t i = 0; i < Number; ++i) {
    engine::GameObject* copy = engine::Instantiate(Item);
    if (copy == nullptr) break;  // an unknown path, reported by the templates
    copy->transform().SetPositionAndRotation(here + glm::vec3(0, 1, 0), RandomRotation());
    if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
      // Drawn in this order: x, y, z, then the spin.
      const auto x = static_cast<float>(Draw(-force, force));
      const auto y = static_cast<float>(Draw(0, force));
      const auto z = static_cast<float>(Draw(-force, force));
      body->AddForce({x, y, z}, engine::ForceMode::Impulse);
      // The spin axis is the same for every copy; the draw changes only its strength and
      // direction.
      const glm::vec3 spin = glm::vec3(0, 1, 0) - transform().Forward();
      body->AddTorque(spin * static_cast<float>(Draw(-force, force)));
    }
    // Outside the body test, so a copy without a rigid body is removed too.
    engine().Remove(copy, static_cast<float>(LifeTimeItem));
  }
  engine().Remove(&gameObject());
}
