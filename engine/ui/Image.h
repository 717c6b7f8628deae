#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

// Simple images fill their rectangle; filled images show only the fill amount of it.
enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal fills start at the left unless Right; vertical ones at the
// bottom unless Top; radial ones sweep from the given edge's middle.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

// A sprite (by name; an empty name is a plain colour) or a rounded panel in its rectangle.
// The size is its RectTransform's; `enabled` is the component's own flag.
class Image : public Graphic {
  public:
    Image() : Graphic(glm::vec4(1.0f), true) {}

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    // Radial fills only.
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // 0..1; values outside are clamped, so a charge timer past its threshold shows a full bar.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Corner radius in canvas pixels (0 = square corners; half the side = a circle).
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

  private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0.0f;
};
