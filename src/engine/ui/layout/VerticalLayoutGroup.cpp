/*
 * Registers the group; its layout is the shared base's, along axis 1.
 */
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER(VerticalLayoutGroup);

}  // namespace engine
