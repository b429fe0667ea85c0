/*
 * Turns a spawn rule into a point and then into an object. FreePoint draws candidates until the
 * caller's test accepts one, and Place loads the rule's template there under a shared parent. The
 * two are independent: Place does not check that its position is free, so the caller has to settle
 * that first.
 */
#include "locations/scene/SpawnPlacement.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "platform/Services.h"

namespace {

// After the first candidate, at most this many more are tried.
constexpr int kFurtherCandidates = 99;

// For example, origin (10, 2, 5) with draws of -3 and 7 gives (7, 4, 12).
glm::vec3 Offset(const SpawnSettings& rule, const glm::vec3& origin) {
  platform::Random& random = platform::Current().Random();
  const float rx = random.Range(-rule.radius, rule.radius);
  const float rz = random.Range(-rule.radius, rule.radius);
  return origin + glm::vec3(rx, origin.y, rz);
}

}  // namespace

glm::vec3 SpawnPlacement::Candidate(const SpawnSettings& rule, const glm::vec3& origin) {
  return rule.radius == 0 ? origin : Offset(rule, origin);
}

std::optional<glm::vec3> SpawnPlacement::FreePoint(const SpawnSettings& rule, const glm::vec3& origin,
                                                   const std::function<bool(const glm::vec3&)>& isFree) {
  glm::vec3 point = Candidate(rule, origin);
  if (isFree(point)) return point;
  // With the first candidate above, the test runs at most 1 + 99 = 100 times.
  for (int attempt = 0; attempt < kFurtherCandidates; ++attempt) {
    point = Offset(rule, origin);
    if (isFree(point)) return point;
  }
  return std::nullopt;
}

engine::GameObject* SpawnPlacement::Place(const SpawnSettings& rule, const glm::vec3& position) {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  engine::GameObject* parent = nullptr;
  if (!rule.Type.empty()) {
    // The first copy of a Type makes the parent and later copies find it by name. This happens
    // before the template check, so the parent may exist even when null is returned.
    parent = engine::GameObject::Find(rule.Type);
    if (parent == nullptr) parent = engine::GameObject::Create(rule.Type);
  }
  const std::string path = rule.ResourcePath();
  engine::Templates& templates = e->Templates();
  if (!templates.Exists(path)) {
    platform::Current().Log().Error("Resource " + path + " not exitst");
    return nullptr;
  }
  engine::GameObject* copy = templates.Instantiate(path, position, engine::math::Identity(), parent);
  if (copy == nullptr) return nullptr;
  platform::Random& random = platform::Current().Random();
  if (rule.randomRotate) copy->transform().Rotate({0, random.Range(0.0f, 360.0f), 0});
  // A coeffScale of 0.3 multiplies all axes by one factor between 1 and 1.3; zero or less keeps
  // the template's own scale.
  if (rule.coeffScale > 0) {
    copy->transform().LocalScale(copy->transform().LocalScale() * random.Range(1.0f, 1.0f + rule.coeffScale));
  }
  return copy;
}
