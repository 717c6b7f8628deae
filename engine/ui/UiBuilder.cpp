/*
 * Builds UI objects under a stack of parent transforms and keeps a pointer to the last element
 * made. The element methods go through Make, which parents the new object to the top of the stack
 * and records it in last_, and the modifiers then work on that object. Into pushes the last
 * element as the new parent, and End pops it again. The stack starts with the transform given to
 * the constructor, which is never popped. Both the stack and last_ are plain pointers, so the
 * objects must stay alive while the builder is used.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

UiBuilder::UiBuilder(const Canvas& canvas) : parents_{&canvas.transform()} {}

Canvas& UiBuilder::ScreenCanvas(Scene& scene, std::string name, int sortOrder, glm::vec2 referenceResolution,
                                float matchWidthOrHeight) {
    GameObject& object = scene.CreateObject(std::move(name));
    RequireRectTransform(object);
    auto& canvas = object.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace);
    canvas.SetReferenceResolution(referenceResolution);
    canvas.SetMatchWidthOrHeight(matchWidthOrHeight);
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

Canvas& UiBuilder::WorldCanvas(Scene& scene, std::string name, Transform* parent, glm::vec2 size,
                               float pixelsPerUnit) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    RequireRectTransform(object).SetSizeDelta(size);
    auto& canvas = object.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    canvas.SetPixelsPerUnit(pixelsPerUnit);
    return canvas;
}

GameObject& UiBuilder::Make(std::string name, const Place& place) {
    // The scene is taken from the current parent, so elements land in the same scene as the
    // hierarchy they join.
    GameObject& object = Parent().gameObject().scene().CreateObject(std::move(name), &Parent());
    place.ApplyTo(RequireRectTransform(object));
    // From here on modifiers, Out and Into refer to this object, until the next Make or End
    // changes it.
    last_ = &object;
    return object;
}

UiBuilder& UiBuilder::Empty(std::string name, const Place& place) {
    Make(std::move(name), place);
    return *this;
}

UiBuilder& UiBuilder::Image(std::string name, const Place& place, std::string sprite) {
    // The leading :: is needed because inside the builder the plain name Image means this method,
    // which hides the class. The same holds for Text and Button.
    Make(std::move(name), place).AddComponent<::Image>().SetSprite(std::move(sprite));
    return *this;
}

UiBuilder& UiBuilder::Text(std::string name, const Place& place, std::string text, int fontSize) {
    Make(std::move(name), place).AddComponent<::Text>(std::move(text)).SetFontSize(fontSize);
    return *this;
}

UiBuilder& UiBuilder::Button(std::string name, const Place& place, std::string label) {
    GameObject& object = Make(std::move(name), place);
    object.AddComponent<::Image>().SetCornerRadius(16.0f);
    object.AddComponent<::Button>();
    if (!label.empty()) {
        // The label is created directly rather than through Make, so last_ stays on the button and
        // the modifiers that follow still apply to it. The label keeps the Text defaults, size 36
        // and middle centre, until a text modifier changes them.
        GameObject& text = object.scene().CreateObject("Label", &object.transform());
        Place::Fill().ApplyTo(RequireRectTransform(text));
        text.AddComponent<::Text>(std::move(label));
    }
    return *this;
}

UiBuilder& UiBuilder::Panel(std::string name, const Place& place, glm::vec4 color, float cornerRadius) {
    // Into comes last, but it leaves last_ alone, so a modifier written straight after Panel still
    // changes the panel itself until a child is made.
    return Image(std::move(name), place).Color(color).Rounded(cornerRadius).Into();
}

UiBuilder& UiBuilder::Group(std::string name, const Place& place) {
    return Empty(std::move(name), place).Into();
}

UiBuilder& UiBuilder::Into() {
    parents_.push_back(&Last().transform());
    return *this;
}

UiBuilder& UiBuilder::End() {
    // One remaining entry is the constructor's parent. Popping it would leave Parent() reading the
    // back of an empty vector.
    if (parents_.size() <= 1) throw std::logic_error("UiBuilder: End without an open element");
    // The closed element becomes the last one again. After Panel("A"), Text("B"), End(), the stack
    // is back to the root alone and a following Color changes A, not B.
    last_ = &parents_.back()->gameObject();
    parents_.pop_back();
    return *this;
}

UiBuilder& UiBuilder::Color(glm::vec4 color) {
    // Looks only on the element itself, so this recolours a Text element or a button's background
    // but not the button's label; TextColor reaches that.
    auto* graphic = Last().GetComponent<Graphic>();
    if (!graphic) throw std::logic_error("UiBuilder: \"" + Last().Name() + "\" has no graphic to colour");
    graphic->SetColor(color);
    return *this;
}

UiBuilder& UiBuilder::Sprite(std::string sprite) {
    LastImage().SetSprite(std::move(sprite));
    return *this;
}

UiBuilder& UiBuilder::Rounded(float cornerRadius) {
    LastImage().SetCornerRadius(cornerRadius);
    return *this;
}

UiBuilder& UiBuilder::Filled(FillMethod method, FillOrigin origin, float amount) {
    ::Image& image = LastImage();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
    return *this;
}

UiBuilder& UiBuilder::NoRaycast() {
    auto* graphic = Last().GetComponent<Graphic>();
    if (!graphic) throw std::logic_error("UiBuilder: \"" + Last().Name() + "\" has no graphic");
    graphic->SetRaycastTarget(false);
    return *this;
}

UiBuilder& UiBuilder::FontSize(int size) {
    LastText().SetFontSize(size);
    return *this;
}

UiBuilder& UiBuilder::Bold(bool bold) {
    LastText().SetBold(bold);
    return *this;
}

UiBuilder& UiBuilder::Align(TextAlignment alignment) {
    LastText().SetAlignment(alignment);
    return *this;
}

UiBuilder& UiBuilder::TextColor(glm::vec4 color) {
    LastText().SetColor(color);
    return *this;
}

UiBuilder& UiBuilder::OnClick(std::function<void()> listener) {
    ::Button* button = nullptr;
    // Out throws when there is no button, so the pointer is not null on the next line. The search
    // also covers children, so a container holding a button is accepted.
    Out(button);
    // Listeners add up: a second OnClick on the same element keeps the first.
    button->onClick.AddListener(std::move(listener));
    return *this;
}

UiBuilder& UiBuilder::Inactive() {
    Last().SetActive(false);
    return *this;
}

GameObject& UiBuilder::Last() const {
    // The constructor's parent does not count as an element, so a modifier or Into before the
    // first element throws here.
    if (!last_) throw std::logic_error("UiBuilder: no element made yet");
    return *last_;
}

::Image& UiBuilder::LastImage() const {
    auto* image = Last().GetComponent<::Image>();
    if (!image) throw std::logic_error("UiBuilder: \"" + Last().Name() + "\" is not an image");
    return *image;
}

::Text& UiBuilder::LastText() const {
    // Searching below the element is what lets FontSize or Bold after Button reach its "Label"
    // child. On a container closed by End it likewise picks a single Text from below, not all of
    // them.
    auto* text = Last().GetComponentInChildren<::Text>(true);
    if (!text) throw std::logic_error("UiBuilder: \"" + Last().Name() + "\" has no text");
    return *text;
}
