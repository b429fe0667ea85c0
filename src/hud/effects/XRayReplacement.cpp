#include "hud/effects/XRayReplacement.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Camera.h"

void XRayReplacement::Describe(engine::TypeDescription& t) {
  t.Field("XRayShader", &XRayReplacement::XRayShader);
}

void XRayReplacement::OnActivate() {
  if (auto* camera = gameObject().GetComponent<engine::Camera>())
    camera->SetReplacementShader(XRayShader, "XRay");
}

ENGINE_REGISTER(XRayReplacement);
