#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/render/LineAlignment.h"
#include "engine/scene/Component.h"

// Text standing in the world, in the object's xy plane and read from its -z side like a
// sprite. The block of lines is centred vertically on the object; the alignment places each
// line. The font size is the em size in world units (a line is about 1.16 em). Text is UTF-8;
// "\n" breaks.
class TextLabel3D : public Component {
  public:
    const std::string& Text() const { return text_; }
    // Copied into the label's own buffer, which is kept: changing the text allocates nothing
    // once the buffer has held a text as long.
    void SetText(std::string_view text) { text_.assign(text); }
    // Room for a text this long, for a label that shows one of several.
    void ReserveText(std::size_t length) { text_.reserve(length); }
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    LineAlignment Alignment() const { return alignment_; }
    void SetAlignment(LineAlignment alignment) { alignment_ = alignment; }
    // Above 0, lines also break between words to stay within this width (world units before
    // the object's scale).
    float WrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float width) { wrapWidth_ = width; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string text_;
    glm::vec4 color_{1.0f};
    float fontSize_ = 1.0f;
    float wrapWidth_ = 0.0f;
    LineAlignment alignment_ = LineAlignment::Center;
    bool bold_ = false;
    int sortingOrder_ = 0;
};
