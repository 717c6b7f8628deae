#pragma once
#include "engine/scene/Component.h"

class EconomyUI;

// Holds the game's panels and sets them up last in the start order. Panels are set in the scene.
class UIManager : public Component {
  public:
    void Initialize();

    EconomyUI* economyUI = nullptr;
};
