#pragma once
#include <string>

#include "engine/scene/Component.h"

class Text;

// A small notice on the HUD while progress cannot be saved, saying why ("Progress cannot be
// saved: the disk is full"). It follows the data manager's save problem each frame: it comes
// with the first failed write and goes once writes succeed again. Lives on an object that
// stays active; `notice` is the panel it shows and hides.
class SaveNoticeUI : public Component {
  public:
    static constexpr std::string_view kPrefix = "Progress cannot be saved: ";

    SaveNoticeUI() : Component(Ticks::Update) {}
    void Update() override;

    // Set in the scene.
    GameObject* notice = nullptr;
    Text* label = nullptr;
};
