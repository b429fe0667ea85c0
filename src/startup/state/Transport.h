#pragma once

// The vehicle a trip is made with; stored as its number.
enum class Transport { Moto = 0, CrossCountryVehicle = 1, HangGlider = 2, None = 3 };
