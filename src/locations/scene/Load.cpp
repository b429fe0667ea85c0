/*
 * Hands over to another scene through the scene manager when it begins.
 */
#include "locations/scene/Load.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

ENGINE_REGISTER(Load);

void Load::OnBegin() { engine().Scenes().LoadScene("Hospitle"); }
