/*
 * Keeps a character's numbers and carries them through fights, levelling and death. StateCal
 * derives maxima, damage, defence and attack speed from base values, attributes and the
 * inventory's share. ApplayDamage takes hits and records the killer, whom Dead later rewards
 * before the object is removed. Over the network the numbers travel as remote calls: StateUpdate
 * and DamageUpdate overwrite local values with those received.
 */
#include "starterkit/character/stats/CharacterStatus.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Services.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/deaths/CharacterDie.h"
#include "starterkit/character/skills/CharacterSkillBase.h"
#include "starterkit/world/FloatingText.h"

ENGINE_REGISTER(CharacterStatus);

namespace {

// Picks one clip at random; an empty list or an empty entry stays silent.
void PlayOneOf(engine::Engine& e, const std::vector<engine::AudioClipPtr>& clips, const glm::vec3& at) {
  if (clips.empty()) return;
  const auto pick = platform::Current().Random().Range(0, static_cast<int32_t>(clips.size()));
  if (pick < 0 || static_cast<size_t>(pick) >= clips.size()) return;
  if (clips[static_cast<size_t>(pick)])
    e.Module<engine::Audio>().PlayClipAtPoint(clips[static_cast<size_t>(pick)], at);
}

}  // namespace

void CharacterStatus::Describe(engine::TypeDescription& t) {
  DamageManager::Describe(t);
  t.Field("DeadbodyModel", &CharacterStatus::DeadbodyModel);
  t.Names("DeadbodyModel", engine::ResourceKind::Template);
  t.Field("ParticleObject", &CharacterStatus::ParticleObject);
  t.Names("ParticleObject", engine::ResourceKind::Template);
  t.Field("LevelUpFx", &CharacterStatus::LevelUpFx);
  t.Names("LevelUpFx", engine::ResourceKind::Template);
  t.Field("Projectile", &CharacterStatus::Projectile);
  t.Names("Projectile", engine::ResourceKind::Template);
  t.Field("ThumbnailImage", &CharacterStatus::ThumbnailImage);
  t.Field("SoundHit", &CharacterStatus::SoundHit);
  t.Field("SoundLaunch", &CharacterStatus::SoundLaunch);
  t.Field("FloatingText", &CharacterStatus::FloatingText);
  t.Names("FloatingText", engine::ResourceKind::Template);
  t.Field("Name", &CharacterStatus::Name);
  t.Field("HP", &CharacterStatus::HP);
  t.Field("SP", &CharacterStatus::SP);
  t.Field("SPmax", &CharacterStatus::SPmax);
  t.Field("HPmax", &CharacterStatus::HPmax);
  t.Field("BaseHPmax", &CharacterStatus::BaseHPmax);
  t.Field("BaseSPmax", &CharacterStatus::BaseSPmax);
  t.Field("BaseDamage", &CharacterStatus::BaseDamage);
  t.Field("BaseDefend", &CharacterStatus::BaseDefend);
  t.Field("AttackSpeedMax", &CharacterStatus::AttackSpeedMax);
  t.Field("AttackSpeed", &CharacterStatus::AttackSpeed);
  t.Field("AttackSpeedInventory", &CharacterStatus::AttackSpeedInventory);
  t.Field("Damage", &CharacterStatus::Damage);
  t.Field("Defend", &CharacterStatus::Defend);
  t.Field("DamageInventory", &CharacterStatus::DamageInventory);
  t.Field("DefendInventory", &CharacterStatus::DefendInventory);
  t.Field("ModelIndex", &CharacterStatus::ModelIndex);
  t.Field("HPregen", &CharacterStatus::HPregen);
  t.Field("SPregen", &CharacterStatus::SPregen);
  t.Field("EXPgive", &CharacterStatus::EXPgive);
  t.Field("LEVEL", &CharacterStatus::LEVEL);
  t.Field("STR", &CharacterStatus::STR);
  t.Field("AGI", &CharacterStatus::AGI);
  t.Field("INT", &CharacterStatus::INT);
  t.Field("STRPlus", &CharacterStatus::STRPlus);
  t.Field("AGIPlus", &CharacterStatus::AGIPlus);
  t.Field("INTPlus", &CharacterStatus::INTPlus);
  t.Field("EXP", &CharacterStatus::EXP);
  t.Field("EXPmax", &CharacterStatus::EXPmax);
  t.Field("EXPPlus", &CharacterStatus::EXPPlus);
  t.Field("StatusPoint", &CharacterStatus::StatusPoint);
  t.Field("StatusPointPlus", &CharacterStatus::StatusPointPlus);
  t.Field("PrimaryWeaponType", &CharacterStatus::PrimaryWeaponType);
  t.Field("PrimaryWeaponDistance", &CharacterStatus::PrimaryWeaponDistance);
  t.Field("ForceSpeedAttackByAGI", &CharacterStatus::ForceSpeedAttackByAGI);
  t.Field("AGIspeedForceMult", &CharacterStatus::AGIspeedForceMult);
  t.Field("ManaBlockCost", &CharacterStatus::ManaBlockCost);
  t.Remote("Dead", &CharacterStatus::Dead, engine::RemoteSender::Server);
  t.Remote("Blocking", &CharacterStatus::Blocking, engine::RemoteSender::Owner);
  t.Remote("StateUpdate", &CharacterStatus::StateUpdate, engine::RemoteSender::OwnerOrServer);
  t.Remote("DamageUpdate", &CharacterStatus::DamageUpdate, engine::RemoteSender::Server);
}

// Callers widen one operand to int64_t first, so the sum is exact before it is cut: 2147483647 + 1
// stays 2147483647 and does not wrap to a negative number.
int32_t CharacterStatus::Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Without a network module the game counts as offline.
bool CharacterStatus::Networked() const {
  const auto* net = engine().FindModule<engine::PeerNetwork>();
  return net != nullptr && !net->Offline();
}

// False when there is no network module, so local play relies on offlineMode for damage to reach
// HP.
bool CharacterStatus::OnServer() const {
  const auto* net = engine().FindModule<engine::PeerNetwork>();
  return net != nullptr && net->IsServer();
}

void CharacterStatus::OnBegin() {
  character = gameObject().GetComponent<CharacterSystem>();
  StateCal();
}

void CharacterStatus::StateCal() {
  // The maxima come first because HP and SP are then cut to them. BaseSPmax 20 with INT 10 gives
  // 50. Current values are only lowered here, so a higher maximum does not heal.
  SPmax = Clamped(int64_t{BaseSPmax} + 3 * int64_t{INT});
  HPmax = Clamped(int64_t{BaseHPmax} + 5 * int64_t{STR});
  HP = std::min(HP, HPmax);
  SP = std::min(SP, SPmax);
  // BaseDamage 5, STR 10 and DamageInventory 7 give 5 + 20 + 7 = 32.
  Damage = Clamped(int64_t{BaseDamage} + 2 * int64_t{STR} + DamageInventory);
  Defend = Clamped(int64_t{BaseDefend} + DefendInventory);
  // Starts from the equipment's speed and, if the flag is set, adds the AGI share: 1 with AGI 10
  // and a multiplier of 0.05 gives 1.5. Without a positive equipment speed the AGI share stands
  // alone, or zero when the flag is off. A negative result becomes 0.01, and the cap is applied
  // last.
  float s = AttackSpeedInventory;
  if (s > 0 && ForceSpeedAttackByAGI) s += static_cast<float>(AGI) * AGIspeedForceMult;
  if (s <= 0) s = ForceSpeedAttackByAGI ? static_cast<float>(AGI) * AGIspeedForceMult : 0.0f;
  if (s < 0) s = 0.01f;
  AttackSpeed = std::min(s, AttackSpeedMax);
  if (CharacterSystem* c = character.Get()) c->speedAttack = AttackSpeed;
}

// Returns the damage dealt, or 0 for a blocked hit or when HP was already below zero.
int32_t CharacterStatus::ApplayDamage(int32_t damage, const glm::vec3& dirdamge,
                                      engine::GameObject* attacker) {
  bool blocked = false;
  if (isBlocking) {
    // A guard that cannot be paid for drops and the hit goes through; a paid one absorbs this
    // single hit and is lowered further down.
    if (SP < ManaBlockCost) {
      isBlocking = false;
    } else {
      AddFloatingText(transform().Position(), "Block!");
      SP -= ManaBlockCost;
      blocked = true;
    }
  }
  if (HP < 0) {
    isBlocking = false;
    return 0;
  }
  if (blocked) {
    isBlocking = false;
    return 0;
  }
  PlayOneOf(engine(), SoundHit, transform().Position());
  if (CharacterSystem* c = character.Get()) c->GotHit(1);
  // A hit costs at least 1: damage 10 against Defend 15 gives -5, raised to 1.
  const int32_t result = std::max<int32_t>(Clamped(int64_t{damage} - Defend), 1);
  AddFloatingText(transform().Position(), std::to_string(result));
  // Elsewhere the sound, the reaction and the number are still played, but HP is left to the
  // updates that arrive. The attacker and direction are kept for Dead, which uses them for the
  // reward and the corpse's push.
  if (OnServer() || offlineMode) {
    killer = attacker;
    velocityDamage = dirdamge;
    HP = Clamped(int64_t{HP} - result);
  }
  return result;
}

void CharacterStatus::AddParticle(const glm::vec3& pos) {
  if (ParticleObject.empty()) return;
  if (auto* copy = engine().Templates().Instantiate(ParticleObject, pos, transform().Rotation(), nullptr))
    engine().Remove(copy, 1);
}

void CharacterStatus::AddFloatingText(const glm::vec3& pos, const std::string& text) {
  if (FloatingText.empty()) return;
  auto* copy = engine().Templates().Instantiate(FloatingText, pos, transform().Rotation(), nullptr);
  if (copy == nullptr) return;
  // The leading :: is needed because the member FloatingText hides the component class of the same
  // name.
  if (auto* floating = copy->GetComponent<::FloatingText>()) floating->Text = text;
  engine().Remove(copy, 1);
}

void CharacterStatus::ApplayEXP(int32_t expgot) { EXP = Clamped(int64_t{EXP} + expgot); }

void CharacterStatus::LevelUp() {
  // The old threshold is paid before it grows: EXP 130 with EXPmax 100 and EXPPlus 50 becomes 30
  // of 150, so the surplus carries over.
  EXP = Clamped(int64_t{EXP} - EXPmax);
  EXPmax = Clamped(int64_t{EXPmax} + EXPPlus);
  LEVEL = Clamped(int64_t{LEVEL} + 1);
  StatusPoint = Clamped(int64_t{StatusPoint} + StatusPointPlus);
  STR = Clamped(int64_t{STR} + STRPlus);
  AGI = Clamped(int64_t{AGI} + AGIPlus);
  INT = Clamped(int64_t{INT} + INTPlus);
  if (auto* skills = gameObject().GetComponent<CharacterSkillBase>())
    skills->SkillPoint = Clamped(int64_t{skills->SkillPoint} + 1);
  // Created as a child of the character, so the effect moves with it.
  if (!LevelUpFx.empty())
    engine().Templates().Instantiate(LevelUpFx, transform().Position(), glm::quat(1, 0, 0, 0), &gameObject());
}

// Spends saved-up experience on several levels at once: EXP 260, EXPmax 100 and EXPPlus 50 go to
// 160 of 150, then 10 of 200, which is two levels. A threshold of zero or less gives none, as
// paying it would not use up EXP, and kMaxLevelUps bounds the loop.
void CharacterStatus::LevelUpWhileCovered() {
  for (int i = 0; i < kMaxLevelUps && EXPmax > 0 && EXP >= EXPmax; ++i) LevelUp();
}

void CharacterStatus::GiveExpToKiller() {
  engine::GameObject* by = killer.Get();
  // No reward without a killer, for example when the attacker has left the scene since the hit.
  if (by == nullptr) return;
  if (auto* stats = by->GetComponent<CharacterStatus>()) stats->EXP = Clamped(int64_t{stats->EXP} + EXPgive);
}

// The order matters: the corpse copies the pose, CharacterDie reacts and the killer is paid while
// this object is still in use, and removal comes last.
void CharacterStatus::Dead() {
  if (CharacterSystem* c = character.Get()) c->IsDead = true;
  if (!DeadbodyModel.empty()) {
    if (auto* corpse = engine().Templates().Instantiate(DeadbodyModel, transform().Position(),
                                                        transform().Rotation(), nullptr)) {
      CopyTransformsRecurse(transform(), corpse->transform());
      engine().Remove(corpse, 10);
    }
  }
  if (auto* death = gameObject().GetComponent<CharacterDie>()) death->OnDead();
  GiveExpToKiller();
  RemoveCharacter();
}

void CharacterStatus::RemoveCharacter() {
  // The calls kept under this identity go too, or a peer that joins later would be sent calls for
  // a character that no longer exists.
  if (auto* identity = gameObject().GetComponent<engine::NetworkIdentity>()) {
    if (auto* net = engine().FindModule<engine::PeerNetwork>()) net->RemoveKeptCalls(identity->viewId);
  }
  engine().Remove(&gameObject());
}

// Poses the corpse like the character, matching children by name and taking the first match. A
// parent is placed before its children, since moving it afterwards would carry them along. A child
// without a counterpart keeps its own pose, and its subtree is not visited.
void CharacterStatus::CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst) {
  dst.SetPositionAndRotation(src.Position(), src.Rotation());
  dst.LocalScale(src.LocalScale());
  const auto children = dst.gameObject().Children();
  for (engine::GameObject* c : children) {
    engine::GameObject* s = nullptr;
    for (engine::GameObject* candidate : src.gameObject().Children()) {
      if (candidate->Name() == c->Name()) {
        s = candidate;
        break;
      }
    }
    // A loose body is pushed along the last hit, whether or not it found a counterpart.
    if (auto* body = c->GetComponent<engine::Rigidbody>()) body->AddForce(velocityDamage / 3.0f);
    if (s != nullptr) CopyTransformsRecurse(s->transform(), c->transform());
  }
}

void CharacterStatus::Block() {
  // The guard is not raised here; the call goes to all, and Blocking then checks the mana on each
  // peer.
  if (Networked()) {
    if (auto* identity = gameObject().GetComponent<engine::NetworkIdentity>())
      engine().Module<engine::PeerNetwork>().Call(*identity, "Blocking", engine::CallTarget::All, {true});
    return;
  }
  if (SP >= ManaBlockCost && !isBlocking) isBlocking = true;
}

// Can raise the guard but not lower it: while it is up, a call with false changes nothing, and
// ApplayDamage is what takes it down.
void CharacterStatus::Blocking(bool isblock) {
  if (SP >= ManaBlockCost && !isBlocking) isBlocking = isblock;
}

void CharacterStatus::UpdateCharacterStatus(engine::CallTarget mode) {
  if (offlineMode || !Networked()) return;
  auto* identity = gameObject().GetComponent<engine::NetworkIdentity>();
  if (identity == nullptr) return;
  // The nine values must keep the order of StateUpdate's parameters; all are int32_t, so a swapped
  // pair would go unnoticed.
  engine().Module<engine::PeerNetwork>().Call(*identity, "StateUpdate", mode,
                                              {HP, SP, EXP, EXPmax, LEVEL, STR, AGI, INT, Damage});
}

// Takes the values as sent, without clamping. HPmax, SPmax and Defend are not sent, so they follow
// from StateCal on the receiving peer.
void CharacterStatus::StateUpdate(int32_t hp, int32_t sp, int32_t exp, int32_t expmax, int32_t level,
                                  int32_t Ssrt, int32_t Sagi, int32_t Sint, int32_t dm) {
  HP = hp;
  SP = sp;
  EXP = exp;
  EXPmax = expmax;
  LEVEL = level;
  STR = Ssrt;
  AGI = Sagi;
  INT = Sint;
  Damage = dm;
}

// The short form for a change of HP and SP alone; attributes and experience stay as they are.
void CharacterStatus::DamageUpdate(int32_t hp, int32_t sp) {
  HP = hp;
  SP = sp;
}
