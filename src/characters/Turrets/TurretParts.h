#pragma once
// What the hostile and the defence turret do alike: plain damage with its floating text, the
// muzzle flash and shot sound, and the look of a turret's death.
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
class Animator;
}  // namespace engine

class BaseCharacterController;

namespace turrets {

// Health down by the whole damage (turrets wear no armour), "-damage" rising at the turret,
// death at 0 or less; answers the damage.
int32_t TakePlainDamage(BaseCharacterController& turret, int32_t damage);
// A copy of the template at the muzzle's position and rotation, made its child; null without
// a muzzle or a template.
engine::GameObject* AtMuzzle(const std::string& templatePath, engine::GameObject* muzzle);
void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip);
// The target marker off for good, off the radar map, the animator's "Dead", the death sound
// and the death particles shown.
void ShowDeath(BaseCharacterController& turret, engine::Animator* animator, engine::AudioSource* source,
               const engine::AudioClipPtr& deadSound, engine::GameObject* deadParticles);

}  // namespace turrets
