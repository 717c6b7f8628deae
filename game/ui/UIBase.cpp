/*
 * Forwards Show and Hide to overridable hooks, which by default switch the object's active state.
 */
#include "game/ui/UIBase.h"

#include "engine/scene/GameObject.h"

void UIBase::Show() {
    OnShow();
}

void UIBase::Hide() {
    OnHide();
}

void UIBase::OnShow() {
    gameObject().SetActive(true);
}

void UIBase::OnHide() {
    gameObject().SetActive(false);
}
