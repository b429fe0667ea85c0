/*
 * Runs a kit character's movement, combo attacks and hit reactions, through a state machine when
 * Mecanim is set and a list of clips otherwise. Attack leads to Attacking, which counts the press
 * in attackStack and starts the animation of the current attackStep. OnFrame watches that
 * animation, calls DoAttack at its hit moment and near its end advances attackStep, then chains on
 * or lets the combo rest. OnCreate and OnBegin must run first, as they fetch the components all
 * this works on. In a network game the owner's OnFrame also sends its pose to the other peers.
 */
#include "starterkit/character/core/CharacterSystem.h"

#include <algorithm>
#include <charconv>
#include <glm/geometric.hpp>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Math.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "starterkit/character/attacks/CharacterAttack.h"
#include "starterkit/character/core/CharacterMotor.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/character/skills/CharacterSkillManager.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterSystem);

namespace {

// Cuts at commas and keeps empty pieces, so "0,1,,2" gives four parts and an empty text gives one
// empty part. The result therefore has at least one entry.
std::vector<std::string> SplitCombo(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// A decimal integer with optional surrounding blanks and sign, as the kit's lists write them.
std::optional<int64_t> ParseComboEntry(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so the plus is dropped by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "2x", an empty entry and a number beyond 64 bits all give no
  // value.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void CharacterSystem::Describe(engine::TypeDescription& t) {
  t.Field("MoveMagnitude", &CharacterSystem::MoveMagnitude);
  t.Field("Speed", &CharacterSystem::Speed);
  t.Field("SpeedMultWhileAttack", &CharacterSystem::SpeedMultWhileAttack);
  t.Field("SpeedAttack", &CharacterSystem::SpeedAttack);
  t.Field("TurnSpeed", &CharacterSystem::TurnSpeed);
  t.Field("SpeedJump", &CharacterSystem::SpeedJump);
  t.Field("TargetTag", &CharacterSystem::TargetTag);
  t.Field("TargetMiningTag", &CharacterSystem::TargetMiningTag);
  t.Field("AttackAnimations", &CharacterSystem::AttackAnimations);
  t.Field("ComboAttackLists", &CharacterSystem::ComboAttackLists);
  t.Field("ComboType", &CharacterSystem::ComboType);
  t.Field("PoseHit", &CharacterSystem::PoseHit);
  t.Field("PoseIdle", &CharacterSystem::PoseIdle);
  t.Field("PoseRun", &CharacterSystem::PoseRun);
  t.Field("IsHero", &CharacterSystem::IsHero);
  t.Field("Mecanim", &CharacterSystem::Mecanim);
  t.Field("IsDead", &CharacterSystem::IsDead);
  t.Field("DontDestroy", &CharacterSystem::DontDestroy);
  t.Field("pushPower", &CharacterSystem::pushPower);
  t.Method("Attack", &CharacterSystem::Attack);
  t.Method("OnNetworkLoadedLevel", &CharacterSystem::OnNetworkLoadedLevel);
  t.Remote("MoveToPosition", &CharacterSystem::MoveToPosition, engine::RemoteSender::Server);
  // This name and the next are the strings that OnFrame and Attack pass to net->Call, so they have
  // to change together.
  t.Remote("MoveToPositionRotation", &CharacterSystem::MoveToPositionRotation, engine::RemoteSender::Owner);
  t.Remote("Attacking", &CharacterSystem::Attacking, engine::RemoteSender::Owner);
}

// A missing component leaves its handle empty; the uses of motor and characterAttack below check
// for that.
void CharacterSystem::OnCreate() {
  motor = gameObject().GetComponent<CharacterMotor>();
  characterStatus = gameObject().GetComponent<CharacterStatus>();
  characterAttack = gameObject().GetComponent<CharacterAttack>();
  characterInventory = gameObject().GetComponent<CharacterInventory>();
  characterSkill = gameObject().GetComponent<CharacterSkillManager>();
}

void CharacterSystem::OnBegin() {
  // Mecanim decides which of animator and clipList is fetched. The other stays empty, so changing
  // the flag after this point leaves the character without animation.
  if (Mecanim) {
    animator = gameObject().GetComponent<engine::Animator>();
  } else if (auto* clips = gameObject().GetComponent<engine::Animation>()) {
    clipList = clips;
    if (clips->GetClip(PoseIdle) != nullptr) clips->CrossFade(PoseIdle);
  }
  attacking = false;
  speedMoveMult = 1;
  if (DontDestroy) engine().KeepAcrossScenes(gameObject());
}

// Reads 0 without an animator, and the setter below then does nothing, so callers need no check of
// their own.
int32_t CharacterSystem::State() const {
  const engine::Animator* a = animator.Get();
  return a != nullptr ? a->GetInteger("State") : 0;
}

void CharacterSystem::State(int32_t value) {
  if (engine::Animator* a = animator.Get()) a->SetInteger("State", value);
}

void CharacterSystem::TurnToward(const glm::vec3& d) {
  const glm::quat look = engine::math::LookRotation(d);
  // Turns by a share of the remaining angle: with a TurnSpeed of 5 and a 0.02 s frame, a tenth of
  // it.
  transform().Rotation(
      engine::math::Slerp(transform().Rotation(), look, engine().Time().DeltaTime() * TurnSpeed));
}

void CharacterSystem::Moving(const glm::vec3& dir, float mult) {
  if (hited) return;
  // An attack slows or quickens walking by SpeedMultWhileAttack: 0.5 with a mult of 1 gives half
  // pace. OnFrame eases the value back to 1 afterwards.
  speedMoveMult = attacking ? SpeedMultWhileAttack * mult : mult;
  moveDirection(dir);
}

void CharacterSystem::moveDirection(const glm::vec3& v) {
  direction = v * speedMoveMult;
  // Very short vectors give no usable heading, so the character keeps its facing.
  if (glm::length(direction) > 0.1f) TurnToward(direction);
  const float dot = glm::dot(transform().Forward(), direction);
  // Pace depends on how far the character already faces its way. For a direction of length 1 the
  // factor is Speed * 10 when facing it and 0 when facing away, so it turns round before it walks
  // off.
  direction = direction * (Speed * (dot + 1) * 5);
  CharacterMotor* m = motor.Get();
  if (m == nullptr) return;
  m->Move(direction);
  // Move just stores the request, so this velocity is still the one from the motor's last frame.
  AnimationMove(glm::length(m->Velocity()) * 0.1f);
}

void CharacterSystem::MoveToPosition(const glm::vec3& position, float speedMult, float magnitude) {
  glm::vec3 d = position - transform().Position();
  // Height is dropped so that a slope neither tilts the character nor keeps it walking once it
  // stands at the right spot.
  d.y = 0;
  if (CharacterMotor* m = motor.Get()) {
    // The threshold also keeps normalize from dividing by a zero length.
    if (glm::length(d) > 0.1f) {
      // The 2 * 5 equals the (dot + 1) * 5 of moveDirection at full facing, so both ways of moving
      // give the same pace.
      m->Move(glm::normalize(d) * (Speed * speedMoveMult * 2 * 5 * speedMult));
      TurnToward(d);
    } else {
      m->Stop();
    }
  }
  magnitudeTemp = magnitude;
  AnimationMove(magnitude * 0.1f);
}

void CharacterSystem::MoveToPositionRotation(const glm::vec3& position, const glm::quat& newRotation,
                                             float speedMult, float magnitude) {
  const glm::vec3 d = position - transform().Position();
  if (CharacterMotor* m = motor.Get()) {
    if (glm::length(d) > 0.1f) {
      m->Move(glm::normalize(d) * (Speed * speedMoveMult * 2 * 5 * speedMult));
    } else {
      m->Stop();
    }
  }
  magnitudeTemp = magnitude;
  // Comes after the distance is measured; setting the position first would make d zero and choose
  // Stop even for a moving character.
  UpdateTransform(position, newRotation);
  AnimationMove(magnitudeTemp * 0.1f);
}

void CharacterSystem::UpdateTransform(const glm::vec3& position, const glm::quat& rotation) {
  // Normalized because a rotation that arrives as an argument need not have unit length, which a
  // transform's rotation should.
  transform().SetPositionAndRotation(position, glm::normalize(rotation));
}

// Offline the attack runs right here. Online it goes out as one call with the pose, so the peers
// swing from the same spot; an object without a NetworkIdentity then does nothing.
void CharacterSystem::Attack() {
  auto* net = engine().FindModule<engine::PeerNetwork>();
  if (net == nullptr || net->Offline()) {
    Attacking(transform().Position(), transform().Rotation());
    return;
  }
  if (auto* identity = gameObject().GetComponent<engine::NetworkIdentity>())
    net->Call(*identity, "Attacking", engine::CallTarget::All,
              {transform().Position(), transform().Rotation()});
}

void CharacterSystem::Attacking(const glm::vec3& position, const glm::quat& rotation) {
  if (hited) return;
  const float now = engine().Time().Now();
  // A press within 0.2 s of the last counted one is not counted.
  if (attackStack <= 0 || (now > attackStackTimeTemp + 0.2f && now < attackStackTimeTemp + 1.0f)) {
    // With an empty stack a press counts at any time. Presses at 10.0, 10.1 and 10.3 s give a
    // stack of 2, as the second comes too early. A stack of 2 or more is what lets
    // EndOfAttackChain go on to the next attack.
    attackStack += 1;
    attackStackTimeTemp = now;
  }
  UpdateTransform(position, rotation);
  fightAnimation();
}

// Turns a combo step into an index into AttackAnimations: with "2,0,1", step 0 gives 2. A step
// past the list, an unreadable entry or an index without an animation gives nothing. The
// unreadable entry is logged once per character, because the lookup repeats while an attack runs.
std::optional<size_t> CharacterSystem::ComboIndex(size_t step) {
  if (step >= comboList.size()) return std::nullopt;
  const auto parsed = ParseComboEntry(comboList[step]);
  if (!parsed) {
    if (!combo_fault_logged_) {
      combo_fault_logged_ = true;
      engine::Report(engine::LogLevel::Warning, "kit character " + gameObject().Name() + ": combo entry \"" +
                                                    comboList[step] +
                                                    "\" is not a whole number; it plays nothing");
    }
    return std::nullopt;
  }
  // Compared in 64 bits before the cast, so a negative or huge entry cannot wrap round to a valid
  // index.
  if (*parsed < 0 || *parsed >= static_cast<int64_t>(AttackAnimations.size())) return std::nullopt;
  return static_cast<size_t>(*parsed);
}

void CharacterSystem::fightAnimation() {
  // comboList is filled by OnFrame, so a press before the first such frame starts nothing.
  if (!hasComboList) return;
  // A step past the last entry starts the combo over: after step 2 of a three-entry list, the next
  // attack is step 0 with an empty stack.
  if (attackStep >= static_cast<int32_t>(comboList.size())) {
    attackStep = 0;
    attackStack = 0;
    attacking = false;
  }
  if (comboList.empty()) return;
  if (!ComboIndex(static_cast<size_t>(attackStep)) || !characterAttack) return;
  if (Mecanim) {
    // Setting the state is enough here; OnFrame does the timing once the machine has reached the
    // attack.
    State(kAttacking);
    return;
  }
  engine::Animation* clips = clipList.Get();
  if (clips == nullptr) return;
  const AttackAnimation& attack = AttackAnimations[*ComboIndex(static_cast<size_t>(attackStep))];
  const bool named = clips->GetClip(attack.AttackName) != nullptr;
  const bool moving = !attack.Motion.empty() && clips->GetClip(attack.Motion) != nullptr;
  if (!named && !moving) return;
  // Motion takes precedence over AttackName. ClipListAttackStep chooses by the same order and
  // compares with this value, so the two must agree.
  clips->clip = !attack.Motion.empty() ? attack.Motion : attack.AttackName;
  if (engine::AnimationState* state = clips->State(clips->clip)) state->blendMode = attack.BlendMode;
  clips->Play(engine::PlayMode::StopSameLayer);
}

void CharacterSystem::resetCombo() {
  attackStep = 0;
  attackStack = 0;
  attacking = false;
}

void CharacterSystem::GotHit(float time) {
  // Heroes take the hit without flinching, so their moves and attacks go on.
  if (IsHero) return;
  if (Mecanim) {
    State(kHit);
  } else if (engine::Animation* clips = clipList.Get();
             clips != nullptr && clips->GetClip(PoseHit) != nullptr) {
    clips->Play(PoseHit, engine::PlayMode::StopAll);
  }
  // time counts frames of the present length, not seconds: 10 at 0.02 s per frame freezes for 0.2
  // s.
  frozetime = engine().Time().DeltaTime() * time;
  // Blocks Moving and Attacking until OnFrame has run frozetime down.
  hited = true;
}

void CharacterSystem::AnimationMove(float magnitude) {
  if (magnitude > MoveMagnitude) {
    // Playback follows the pace but does not drop below normal speed: a magnitude of 0.8 plays at
    // 1.6, one of 0.3 at 1.
    const float m = std::max(2 * magnitude, 1.0f);
    if (Mecanim) {
      // Walking must not replace a running attack state, or its hit moment and its end would be
      // missed.
      if (State() != kAttacking) {
        State(kMoving);
        attacking = false;
        if (engine::Animator* a = animator.Get()) a->speed = m;
      }
    } else if (engine::Animation* clips = clipList.Get()) {
      if (engine::AnimationState* run = clips->State(PoseRun)) {
        run->speed = m;
        clips->CrossFade(PoseRun);
      }
      attacking = false;
    }
  } else if (Mecanim) {
    // Standing still during an attack is normal, so idle does not cut the attack off either.
    if (State() != kAttacking) State(kIdle);
  } else if (engine::Animation* clips = clipList.Get();
             clips != nullptr && clips->GetClip(PoseIdle) != nullptr) {
    clips->CrossFade(PoseIdle);
  }
}

void CharacterSystem::OnLevelFinishedLoading() {
  if (!DontDestroy) engine().Remove(&gameObject());
}

// Expects attackStep to have moved on already. With two or more presses stored the next attack
// starts at once, and fightAnimation handles the wrap to the first. Otherwise the combo rests at
// its next step and returns to the first just when the list is used up.
void CharacterSystem::EndOfAttackChain(bool stopClips) {
  if (attackStack >= 2) {
    fightAnimation();
    return;
  }
  if (stopClips) {
    if (engine::Animation* clips = clipList.Get()) clips->Stop();
  }
  if (attackStep >= static_cast<int32_t>(comboList.size())) {
    attackStep = 0;
    attackStack = 0;
    attacking = false;
  }
}

void CharacterSystem::ClipListAttackStep() {
  engine::Animation* clips = clipList.Get();
  if (clips == nullptr || attackStep >= static_cast<int32_t>(comboList.size())) return;
  const auto index = ComboIndex(static_cast<size_t>(attackStep));
  if (!index) return;
  const AttackAnimation& attack = AttackAnimations[*index];
  if (clips->GetClip(attack.AttackName) == nullptr && attack.Motion.empty()) return;
  const std::string& name = !attack.Motion.empty() ? attack.Motion : attack.AttackName;
  engine::AnimationState* state = clips->State(name);
  // Makes sure the clip is the one fightAnimation started; without this, a walk or hit clip could
  // be timed as an attack.
  const bool isDefault =
      clips->clip == attack.AttackName || (!attack.Motion.empty() && clips->clip == attack.Motion);
  if (state == nullptr || !isDefault || !clips->IsPlaying(name)) return;
  state->layer = 2;
  state->speed = speedAttack + SpeedAttack;
  attacking = true;
  // time stays past AttackTime for the rest of the clip, so diddamaged limits the attack to one
  // DoAttack. AttackTime is in clip seconds here.
  if (state->time >= attack.AttackTime && !diddamaged) {
    diddamaged = true;
    if (CharacterAttack* hit = characterAttack.Get()) hit->DoAttack();
  }
  if (state->NormalizedTime() >= 0.9f) {
    diddamaged = false;
    attacking = false;
    attackStep += 1;
    // Rewound before the chain goes on; otherwise a combo that repeats the same clip would find it
    // at its end again and skip a step.
    state->NormalizedTime(0);
    EndOfAttackChain(true);
    // Runs after the step's last possible DoAttack, so the next swing begins with an empty hit
    // list.
    if (CharacterAttack* hit = characterAttack.Get()) hit->StartDamage();
  }
}

void CharacterSystem::OnFrame() {
  const float now = engine().Time().Now();
  // Stored presses lapse half a second after the last counted one, so to chain, the latest must
  // fall in the final 0.5 s of the attack.
  if (now > attackStackTimeTemp + 0.5f) attackStack = 0;
  // Cleared each frame and set again below while an attack is really playing, so it cannot stick
  // after an interrupted one.
  attacking = false;
  if (ComboAttackLists.empty() || ComboType < 0 || ComboType >= static_cast<int32_t>(ComboAttackLists.size()))
    return;
  // Split anew each frame, so a change of ComboType or of the lists takes effect without a reset.
  comboList = SplitCombo(ComboAttackLists[static_cast<size_t>(ComboType)]);
  hasComboList = true;

  if (Mecanim) {
    engine::Animator* a = animator.Get();
    // Written before the attack test, which then no longer finds the attacking state, so a dead
    // character deals no further hits.
    if (IsDead) State(kDead);
    if (a != nullptr && State() == kAttacking && attackStep < static_cast<int32_t>(comboList.size())) {
      a->speed = speedAttack + SpeedAttack;
      const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
      // The State value changes before the machine has moved over. Without the tag test, the time
      // of the previous state would be taken for the attack's.
      if (info.IsTag("Attack")) {
        attacking = true;
        const auto index = ComboIndex(static_cast<size_t>(attackStep));
        // AttackTime is a share of the state's length here: 0.4 strikes at 40 percent. As in
        // clip-list mode, diddamaged allows one strike per step.
        if (index && info.normalizedTime >= AttackAnimations[*index].AttackTime && !diddamaged) {
          diddamaged = true;
          if (CharacterAttack* attack = characterAttack.Get()) attack->DoAttack();
        }
        if (info.normalizedTime > 0.9f) {
          a->Play(info.name, 0);
          // Must come before EndOfAttackChain, which may set the attacking state for the next
          // step; in the other order idle would overwrite it and break the chain.
          State(kIdle);
          diddamaged = false;
          attacking = false;
          attackStep += 1;
          EndOfAttackChain(false);
          if (CharacterAttack* attack = characterAttack.Get()) attack->StartDamage();
        }
      }
    }
  }

  if (!Mecanim) ClipListAttackStep();

  // Brings the pace back to 1 after Moving has changed it. A 0.004 s frame covers 40 percent of
  // the gap, so 0.5 becomes 0.7; from 0.01 s upwards the gap closes in one frame.
  const float ease = std::clamp(engine().Time().DeltaTime() * 100, 0.0f, 1.0f);
  speedMoveMult = speedMoveMult + (1 - speedMoveMult) * ease;

  if (hited) {
    if (frozetime > 0) {
      frozetime -= engine().Time().DeltaTime();
    } else {
      // The freeze has run out: moves and attacks are accepted again, and the hit pose gives way
      // to idle.
      hited = false;
      if (Mecanim) {
        State(kIdle);
      } else if (engine::Animation* clips = clipList.Get();
                 clips != nullptr && clips->GetClip(PoseIdle) != nullptr) {
        clips->Play(PoseIdle);
      }
    }
  }

  auto* net = engine().FindModule<engine::PeerNetwork>();
  if (net == nullptr || net->Offline()) return;
  auto* identity = gameObject().GetComponent<engine::NetworkIdentity>();
  // Just the owner reports its pose; a peer's copy that did so too would send the character back
  // to stale positions.
  if (identity == nullptr || !identity->IsMine()) return;
  const CharacterMotor* m = motor.Get();
  const float speed = m != nullptr ? glm::length(m->Velocity()) : 0.0f;
  // The receivers use speed as the magnitude and scale it by 0.1, as moveDirection does, so their
  // walk animation matches the owner's. The 1.0f leaves their pace unscaled.
  net->Call(*identity, "MoveToPositionRotation", engine::CallTarget::Others,
            {transform().Position(), transform().Rotation(), 1.0f, speed});
}
