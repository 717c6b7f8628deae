#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

RectTransform& Graphic::rectTransform() const {
    return RequireRectTransform(gameObject());
}

Canvas* Graphic::GetCanvas() const {
    return rectTransform().GetCanvas();
}
