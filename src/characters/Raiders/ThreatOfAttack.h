#pragma once
// The attack-threat popup: each showing gives the player 1 to 24 hours before raiders rob the
// home ("randomeAttackHouse", stamped in "ShowPopupAttackTime"), shows a 24-hour countdown (for
// display only), the player's gold and the price of calling the raid off. The robbery itself
// happens on the next trip home from the map after those hours (EnterCurrentLocation).
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class ThreatOfAttack : public engine::Component {
 public:
  static constexpr std::string_view kShownKey = "ShowPopupAttackTime";
  static constexpr std::string_view kHoursKey = "randomeAttackHouse";
  static constexpr int32_t kMaxHours = 24;
  static constexpr float kCountdownSeconds = 86400;

  static void Describe(engine::TypeDescription& t);

  // Draws and stamps the threat anew, replacing a pending one.
  void OnActivate() override;
  void OnFrame() override;

  // The pay button: too little gold opens the store's coins; otherwise the threat is called off.
  void ResetRaidToCoin();
  // "HH : MM : SS" of the whole seconds.
  void UpdateLevelTimer(float totalSeconds);
  void GoldRecalculate();

  engine::Ref<engine::Text> timer;
  float totalTime = 0;
  int32_t CoinNumber = 0;
  int32_t CoinPrice = 0;
  engine::Ref<engine::Text> TextPriceInBtn;
  engine::Ref<engine::Text> YouHaveCoinUnderBtn;
};
