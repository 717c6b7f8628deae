/*
 * Lists the label with its scene's RenderWorld while enabled and removes it when disabled.
 */
#include "engine/render/TextLabel3D.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

void TextLabel3D::OnEnable() {
    scene().System<RenderWorld>().TextLabels().Add(*this);
}
void TextLabel3D::OnDisable() {
    scene().System<RenderWorld>().TextLabels().Remove(*this);
}
