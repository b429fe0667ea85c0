#pragma once
// A mesh bent by a skeleton: besides its material it names the bones that move its vertices,
// in the mesh's own bone order, and the root bone its bounds follow. Moving a body part onto
// other bones is a matter of handing it other transforms.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeDescription& t);

  std::vector<Ref<GameObject>> bones;
  Ref<GameObject> rootBone;
};

}  // namespace engine
