#pragma once
#include <string_view>

enum class DifficultyType { Easy = 0, Medium = 1, Hard = 2, None = 3 };

// The enum's own name ("Easy", "Medium", "Hard", "None"), as stored texts spell it.
constexpr std::string_view DifficultyName(DifficultyType difficulty) {
  switch (difficulty) {
    case DifficultyType::Easy: return "Easy";
    case DifficultyType::Medium: return "Medium";
    case DifficultyType::Hard: return "Hard";
    case DifficultyType::None: return "None";
  }
  return "None";
}
