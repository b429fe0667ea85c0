/*
 * Registers the group; its layout is the shared base's, along axis 0.
 */
#include "engine/ui/layout/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER(HorizontalLayoutGroup);

}  // namespace engine
