#pragma once
// Which craft queue a trigger receives: its own (Default), the first one of its class and
// category, or one for every trigger of its window type.
#include <cstdint>

namespace Velkin::Pallimor {

enum class CraftingProgressShareSetting : int32_t {
  Default = 0,
  ForceSingleInstancePerCategory = 1,
  ForceSingleInstance = 2,
};

}  // namespace Velkin::Pallimor
