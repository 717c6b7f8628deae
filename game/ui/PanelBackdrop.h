#pragma once
#include "engine/scene/Component.h"

// On a panel's full-screen backdrop, which takes every press while the panel is open, so that
// no press on the panel or beside it steers. A drag that was steering when the panel opened
// ends here too: every panel stops the rider the same way, however it was opened.
class PanelBackdrop : public Component {
  public:
    void OnEnable() override;
};
