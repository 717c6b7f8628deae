#pragma once
#include "engine/scene/Component.h"

// Holds the game's panels and sets them up last in the start order; the UI's owner adds the
// panels.
class UIManager : public Component {
  public:
    void Initialize();
};
