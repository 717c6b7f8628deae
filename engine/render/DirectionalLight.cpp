/*
 * Takes the light's direction from its object's forward axis and keeps the light in RenderWorld's
 * list while it is enabled.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

glm::vec3 DirectionalLight::Direction() const {
    return transform().Forward();
}

void DirectionalLight::OnEnable() {
    scene().System<RenderWorld>().Lights().Add(*this);
}
void DirectionalLight::OnDisable() {
    scene().System<RenderWorld>().Lights().Remove(*this);
}
