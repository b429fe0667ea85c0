#pragma once

enum class DifficultyType { Easy = 0, Medium = 1, Hard = 2, None = 3 };
