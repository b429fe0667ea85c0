#pragma once
// The HUD of a location or the home: reached through Status::Instance(), which is null in
// scenes without a HUD ("Init", "MainMenu", "IntermediateScene"); callers skip it then.
// So far: the message queues, the enemy target bar, the interaction icon and the joystick and
// auto-mode hints.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/resources/Sprite.h"
#include "hud/StateHero.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine
class BaseCharacterController;

class Status : public engine::SingleInstance<Status> {
 public:
  // Seconds after which a shown hint hides itself and counts as seen.
  static constexpr float kHintSeconds = 30;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Queues the pop-up "+<amount> EXP".
  void AddExpInfo(std::int32_t amount);
  // Queues the text unchanged on the item pop-up queue.
  void AddMessage(const std::string& message);
  // Replaces the hero-state queue with this quest message; an empty one is ignored.
  void AddQuestMessage(const std::string& message);
  // Empties the hero-state queue when flagAll; in both cases keeps only its quest entries.
  void StateHeroListClear(bool flagAll);
  // Shows the revive count; hidden at 0 or less.
  void SetCountReanimator(std::int32_t count);
  // The target bar for the enemy; hidden without one or for a dead one.
  void ShowEnemyTargetStat(BaseCharacterController* enemy);
  // The interaction button's icon; null gives the default icon.
  void SetInteractionIcon(const engine::SpritePtr& iconSprite);
  // Tutorial hints: shown, hidden by themselves after 30 s, recorded as seen when hidden.
  void EnableJoysticHint();
  void DisableJoysticHint();
  void EnableAutoHint();
  void DisableAutoHint();

  engine::Ref<engine::Text> enemyName;
  // Its object is the target bar's show/hide switch.
  engine::Ref<engine::Slider> sliderHpEnemy;
  engine::Ref<engine::Text> textHpEnemy;
  engine::Ref<engine::Button> InteractionButton;
  engine::Ref<engine::Image> InteractIcon;
  engine::SpritePtr iconInteractDefault;
  engine::SpritePtr iconInteractBackDefault;
  engine::Ref<engine::GameObject> JoysticTutorial;
  engine::Ref<engine::GameObject> AutoTutorial;
  bool JoysticInvoke = false;
  bool AutoInvoke = false;

  // Pop-up texts waiting to be shown, oldest first.
  std::deque<std::string> AddItemInfoList;
  std::deque<std::string> EXPInfoList;
  std::deque<StateHero> StateHeroList;
  // The revive counter's text; empty while hidden.
  std::string countReanimatorText;
};
