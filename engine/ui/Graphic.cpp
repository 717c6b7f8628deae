/*
 * Looks up the element's RectTransform on first use and keeps it, and kills tweens targeting the
 * graphic on destruction.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

RectTransform& Graphic::rectTransform() const {
    if (!rect_) rect_ = &RequireRectTransform(gameObject());
    return *rect_;
}

Canvas* Graphic::GetCanvas() const {
    return rectTransform().GetCanvas();
}

void Graphic::OnDestroy() {
    scene().Tweens().Kill(this);
}
