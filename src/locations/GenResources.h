#pragma once
// How a location keeps its state between visits. Only AfterMoving behaves apart: its state
// lives under one key shared by every such location and is kept only while the player comes
// back to the same location on the same difficulty.
#include <cstdint>

enum class GenResources : int32_t { AfterMoving = 0, AfterPastTime = 1, Once = 2, None = 3 };
