#include "hud/Status.h"

#include <algorithm>

#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(Status);

namespace {

std::string WithoutClone(std::string name) {
  static const std::string kClone = "(Clone)";
  for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}

}  // namespace

void Status::Describe(engine::TypeDescription& t) {
  t.Field("enemyName", &Status::enemyName);
  t.Field("sliderHpEnemy", &Status::sliderHpEnemy);
  t.Field("textHpEnemy", &Status::textHpEnemy);
  t.Field("InteractionButton", &Status::InteractionButton);
  t.Field("InteractIcon", &Status::InteractIcon);
  t.Field("iconInteractDefault", &Status::iconInteractDefault);
  t.Field("iconInteractBackDefault", &Status::iconInteractBackDefault);
  t.Field("JoysticTutorial", &Status::JoysticTutorial);
  t.Field("AutoTutorial", &Status::AutoTutorial);
  t.Method("DisableJoysticHint", &Status::DisableJoysticHint);
  t.Method("DisableAutoHint", &Status::DisableAutoHint);
}

void Status::OnCreate() { ClaimInstance(false); }

void Status::OnRemove() { ReleaseInstance(); }

void Status::AddExpInfo(std::int32_t amount) { EXPInfoList.push_back("+" + std::to_string(amount) + " EXP"); }

void Status::AddMessage(const std::string& message) { AddItemInfoList.push_back(message); }

void Status::AddQuestMessage(const std::string& message) {
  if (message.empty()) return;
  StateHeroListClear(true);
  StateHeroList.emplace_back(StateHeroEnum::Quest, message);
}

void Status::StateHeroListClear(bool flagAll) {
  if (flagAll) StateHeroList.clear();
  std::erase_if(StateHeroList, [](const StateHero& entry) { return entry.state != StateHeroEnum::Quest; });
}

void Status::SetCountReanimator(std::int32_t count) {
  countReanimatorText = count > 0 ? std::to_string(count) : "";
}

void Status::ShowEnemyTargetStat(BaseCharacterController* enemy) {
  if (!sliderHpEnemy) return;
  BaseMovementController* mover = enemy ? enemy->MovementController() : nullptr;
  if (enemy == nullptr || (mover && mover->State == BaseMovementController::CharacterState::Dead)) {
    sliderHpEnemy->gameObject().SetActive(false);
    return;
  }
  sliderHpEnemy->gameObject().SetActive(true);
  if (enemyName) enemyName->text = WithoutClone(enemy->Name());
  const float full = static_cast<float>(enemy->StartHealth);
  sliderHpEnemy->Value(full != 0 ? static_cast<float>(enemy->Health()) / full : 0.0f);
  if (textHpEnemy)
    textHpEnemy->text = std::to_string(enemy->Health()) + "/" + std::to_string(enemy->StartHealth);
}

void Status::SetInteractionIcon(const engine::SpritePtr& iconSprite) {
  if (!InteractIcon) return;
  if (iconSprite) {
    InteractIcon->Enabled(true);
    InteractIcon->sprite = iconSprite;
  } else {
    InteractIcon->sprite = iconInteractDefault;
  }
  if (InteractionButton) {
    if (auto* back = InteractionButton->gameObject().GetComponent<engine::Image>())
      back->sprite = iconInteractBackDefault;
  }
}

void Status::EnableJoysticHint() {
  if (JoysticTutorial) JoysticTutorial->SetActive(true);
  if (!JoysticInvoke) {
    Invoke("DisableJoysticHint", kHintSeconds);
    JoysticInvoke = true;
  }
}

void Status::DisableJoysticHint() {
  if (JoysticTutorial) JoysticTutorial->SetActive(false);
  PlayerPrefsX::SetBool("Hint_Joystic", true);
}

void Status::EnableAutoHint() {
  if (AutoTutorial) AutoTutorial->SetActive(true);
  if (!AutoInvoke) {
    Invoke("DisableAutoHint", kHintSeconds);
    AutoInvoke = true;
  }
}

void Status::DisableAutoHint() {
  if (AutoTutorial) AutoTutorial->SetActive(false);
  PlayerPrefsX::SetBool("Hint_Auto", true);
}
