#include "characters/Noise/NoiseController.h"

ENGINE_REGISTER_AS(Noise::NoiseController, "Noise.NoiseController");
