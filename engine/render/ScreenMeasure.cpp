/*
 * Measures what a camera shows, in screen pixels: the box around an object tree's meshes, and the
 * text whose capitals come out smallest. The box grows from projected corners of mesh bounds while
 * walking the tree. For texts, a Survey made for each call is fed the world labels first and then
 * the canvases, and keeps the smallest so far.
 */
#include "engine/render/ScreenMeasure.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel3D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace screen_measure {
namespace {

// A capital's height in em: the top of 'H' above the baseline (its bitmap carries the
// distance field's margin above the outline).
float CapHeight(const Font& font) {
    const Glyph& h = font.Find(U'H');
    return h.offset.y - font.SdfSpread();
}

bool OnScreen(glm::vec3 point, const Camera& camera) {
    return point.z > camera.NearClipPlane() && point.x >= 0.0f && point.y >= 0.0f &&
           point.x <= static_cast<float>(camera.PixelWidth()) &&
           point.y <= static_cast<float>(camera.PixelHeight());
}

// The first point makes a box of no size, so a box without points stays empty instead of reaching
// to (0, 0).
void Grow(std::optional<ScreenBox>& box, glm::vec2 point) {
    if (!box) {
        box = ScreenBox{point, point};
        return;
    }
    box->min = glm::min(box->min, point);
    box->max = glm::max(box->max, point);
}

void AddMeshes(const GameObject& object, const Camera& camera, std::optional<ScreenBox>& box) {
    // An inactive object ends the walk for its whole subtree, while a disabled renderer only
    // leaves out its own mesh.
    if (!object.ActiveInHierarchy()) return;
    const auto* renderer = object.GetComponent<MeshRenderer>();
    const MeshFilter* filter = renderer && renderer->Enabled() ? renderer->Filter() : nullptr;
    if (filter && filter->SharedMesh()) {
        const Bounds& b = filter->SharedMesh()->GetBounds();
        const glm::mat4& model = object.transform().LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of corner choose max or min for x, y and z: 5 is binary 101 and takes
            // max.x, min.y, max.z.
            const glm::vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                                  corner & 4 ? b.max.z : b.min.z};
            const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(model * glm::vec4(local, 1.0f)));
            // Corners not beyond the near plane have no usable screen position and are left out.
            // The box is not cut to the screen's edges.
            if (screen.z > camera.NearClipPlane()) Grow(box, {screen.x, screen.y});
        }
    }
    for (const Transform* child : object.transform().Children()) AddMeshes(child->gameObject(), camera, box);
}

class Survey {
  public:
    Survey(const Camera& camera, const Font& regular, const Font& bold)
        : camera_(camera), regularCap_(CapHeight(regular)), boldCap_(CapHeight(bold)) {}

    // `model` maps the text's own plane to the world (world texts) or to screen pixels.
    void Consider(const std::string& text, const glm::mat4& model, float emSize, bool bold, bool inWorld) {
        // Height of a capital in the text's own units: an em size of 20 with capitals of 0.7 em
        // gives 14. The matrix then carries the baseline point and the point that far above it.
        const float cap = emSize * (bold ? boldCap_ : regularCap_);
        glm::vec3 base = model * glm::vec4(0, 0, 0, 1);
        glm::vec3 top = model * glm::vec4(0, cap, 0, 1);
        if (inWorld) {
            base = camera_.WorldToScreenPoint(base);
            top = camera_.WorldToScreenPoint(top);
            // The baseline point alone decides whether a world text counts; screen-space texts
            // skip this test.
            if (!OnScreen(base, camera_)) return;
        }
        const float pixels = glm::length(glm::vec2(top - base));
        // Strictly smaller, so the first of equally small texts is kept.
        if (!smallest_ || pixels < smallest_->capHeightPixels) smallest_ = TextOnScreen{text, pixels};
    }

    void ConsiderCanvas(const Canvas& canvas) {
        // The buffer is shared by all canvases of a survey, so it is emptied before each.
        graphics_.clear();
        canvas.CollectGraphics(graphics_);
        for (const Graphic* graphic : graphics_) {
            const auto* text = dynamic_cast<const Text*>(graphic);
            if (!text || text->GetText().empty() || text->DrawColor().a <= 0.0f) continue;
            // A screen-space canvas already maps to pixels, so only texts on other canvases go
            // through the camera.
            Consider(text->GetText(), text->transform().LocalToWorld(), static_cast<float>(text->FontSize()),
                     text->Bold(), !canvas.IsScreenSpace());
        }
    }

    const std::optional<TextOnScreen>& Smallest() const { return smallest_; }

  private:
    const Camera& camera_;
    float regularCap_;
    float boldCap_;
    std::vector<Graphic*> graphics_;
    std::optional<TextOnScreen> smallest_;
};

}  // namespace

std::optional<ScreenBox> ProjectedBounds(const GameObject& root, const Camera& camera) {
    std::optional<ScreenBox> box;
    AddMeshes(root, camera, box);
    return box;
}

std::optional<TextOnScreen> SmallestText(const RenderWorld& world, const EventSystem* events,
                                         const Camera& camera, const Font& regular, const Font& bold) {
    Survey survey(camera, regular, bold);
    for (const TextLabel3D* label : world.TextLabels().Items())
        if (!label->Text().empty() && label->Color().a > 0.0f)
            survey.Consider(label->Text(), label->transform().LocalToWorld(), label->FontSize(),
                            label->Bold(), true);
    // Without an event system only the world labels are surveyed; the result is empty when no text
    // qualified.
    if (events)
        for (const Canvas* canvas : events->Canvases())
            if (canvas->IsActiveAndEnabled()) survey.ConsiderCanvas(*canvas);
    return survey.Smallest();
}

}  // namespace screen_measure
