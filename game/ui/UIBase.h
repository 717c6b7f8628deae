#pragma once
#include "engine/scene/Component.h"
#include "game/ui/IUI.h"

// The base of every panel. Show and Hide go through OnShow and OnHide, which panel kinds
// override to add their own work; the base work is (de)activating the panel's object.
class UIBase : public Component, public IUI {
  public:
    using Component::Component;

    void Show() override;
    void Hide() override;
    virtual void OnShow();
    virtual void OnHide();
};
