/*
 * Resolves a panel name and a button path to a Button and clicks it; a failed lookup at any step
 * ends as NoSuchButton.
 */
#include "app/drive/PanelClick.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace drive {
namespace {
GameObject* FindObject(Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects())
        if (object->Name() == name) return object.get();
    return nullptr;
}

// For "a/b" the first round looks up "a" and the second "b"; a missing step makes at null and ends
// the loop.
Transform* FindPath(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}
}  // namespace

ClickResult ClickButton(Scene& scene, std::string_view panel, std::string_view button) {
    GameObject* root = FindObject(scene, panel);
    // An empty path would yield the panel itself, so it is refused here.
    Transform* found = root && !button.empty() ? FindPath(root->transform(), button) : nullptr;
    Button* pressed = found ? found->gameObject().GetComponent<Button>() : nullptr;
    if (!pressed) return ClickResult::NoSuchButton;
    return pressed->Click() ? ClickResult::Clicked : ClickResult::Ignored;
}

}  // namespace drive
