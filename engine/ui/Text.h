#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

enum class TextAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label drawn in its rectangle. Not a raycast target unless asked, so labels never block
// clicks meant for what lies under them.
class Text : public Graphic {
  public:
    explicit Text(std::string text = {}) : Graphic(kDefaultColor, false), text_(std::move(text)) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Canvas pixels.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    static constexpr glm::vec4 kDefaultColor{0.2f, 0.2f, 0.2f, 1.0f};

  private:
    std::string text_;
    int fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    bool bold_ = false;
};
