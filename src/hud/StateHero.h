#pragma once
// One entry of the HUD's hero-state line: hungry, thirsty, or a quest or story message.
#include <cstdint>
#include <string>
#include <utility>

enum class StateHeroEnum : int32_t { None = 0, Hungry = 1, Thirsty = 2, Quest = 3 };

struct StateHero {
  StateHero() = default;
  explicit StateHero(std::string text) : text(std::move(text)) {}
  StateHero(StateHeroEnum state, std::string text) : state(state), text(std::move(text)) {}

  StateHeroEnum state = StateHeroEnum::None;
  std::string text;
};
