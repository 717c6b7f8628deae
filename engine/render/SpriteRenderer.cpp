/*
 * Lists the component with its scene's RenderWorld while enabled and removes it when disabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

void SpriteRenderer::OnEnable() {
    scene().System<RenderWorld>().SpriteRenderers().Add(*this);
}
void SpriteRenderer::OnDisable() {
    scene().System<RenderWorld>().SpriteRenderers().Remove(*this);
}
