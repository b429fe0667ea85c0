/*
 * Advances the active players once per Animate phase, animators before legacy players, and caches
 * controllers by path. While stepping_ is set, Join and Leave avoid moving list entries, because
 * Step is walking the lists by index; Step applies the postponed changes once both walks are done.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"

namespace engine {

// The hook holds a bare this, so the system must stay alive for as long as the engine can run the
// phase.
AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine.AddHook(Phase::Animate, [this] { Step(); });
}

namespace {
bool EarlierCreated(const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); }
}  // namespace

// Step casts entries statically, so this choice is what keeps each list to one type.
AnimationSystem::Players& AnimationSystem::ListOf(Component& player) {
  return dynamic_cast<Animator*>(&player) != nullptr ? animators_ : animations_;
}

void AnimationSystem::Join(Component& player) {
  Players& players = ListOf(player);
  // Inserting now could shift the entries under the index in Step. A player that leaves and
  // rejoins within one step gets a hole and an entry here, and is back in its place afterwards.
  if (stepping_) {
    players.joining.push_back(&player);
    return;
  }
  auto at = std::lower_bound(players.list.begin(), players.list.end(), &player, EarlierCreated);
  if (at == players.list.end() || *at != &player) players.list.insert(at, &player);
}

void AnimationSystem::Leave(Component& player) {
  Players& players = ListOf(player);
  std::erase(players.joining, &player);
  // A binary search would read the instance id through a null hole.
  if (stepping_) {
    // Holes (null) sit among the others during a step: the list is searched as it stands.
    auto found = std::find(players.list.begin(), players.list.end(), &player);
    if (found == players.list.end()) return;
    *found = nullptr;
    players.holes = true;
    return;
  }
  auto at = std::lower_bound(players.list.begin(), players.list.end(), &player, EarlierCreated);
  if (at != players.list.end() && *at == &player) players.list.erase(at);
}

size_t AnimationSystem::Running() const { return animators_.list.size() + animations_.list.size(); }

void AnimationSystem::Step() {
  const float dt = engine_.Time().DeltaTime();
  stepping_ = true;
  // By index: a player may leave (its place turns null) while an earlier one advances.
  for (size_t i = 0; i < animators_.list.size(); ++i) {
    if (auto* a = static_cast<Animator*>(animators_.list[i]); a != nullptr && a->IsAlive()) a->Advance(dt);
  }
  for (size_t i = 0; i < animations_.list.size(); ++i) {
    if (auto* a = static_cast<Animation*>(animations_.list[i]); a != nullptr && a->IsAlive()) a->Advance(dt);
  }
  // Cleared before the Join calls below, which would otherwise put the players straight back into
  // joining.
  stepping_ = false;
  for (Players* players : {&animators_, &animations_}) {
    if (players->holes) std::erase(players->list, nullptr);
    players->holes = false;
    std::vector<Component*> joining;
    joining.swap(players->joining);
    for (Component* c : joining) Join(*c);
  }
}

// Uses the same key form as LoadController, so a registered definition is found before any text
// asset is looked for.
void AnimationSystem::RegisterController(std::string_view path, AnimatorControllerPtr controller) {
  controllers_[ResourcePath(path)] = std::move(controller);
}

AnimatorControllerPtr AnimationSystem::LoadController(std::string_view rawPath) {
  std::string path = ResourcePath(rawPath);
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  TextAssetPtr text = engine_.Module<Resources>().FindText(path + ".controller");
  if (!text) {
    Report(LogLevel::Error, "animator: no definition at '" + path + "'");
    return nullptr;
  }
  // With exceptions turned off, malformed text gives a discarded value, which is tested next.
  Json document = Json::parse(text->text, nullptr, false);
  std::string error = document.is_discarded() ? "not valid JSON" : "";
  AnimatorControllerPtr controller =
      error.empty() ? AnimatorController::Parse(document, path, error) : nullptr;
  if (!controller) {
    Report(LogLevel::Error, "animator: definition '" + path + "': " + error);
    return nullptr;
  }
  // Only a success is cached, so a failed path is looked up again on the next call.
  controllers_[path] = controller;
  return controller;
}

}  // namespace engine
