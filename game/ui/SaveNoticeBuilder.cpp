/*
 * Builds the save notice as an outer group carrying SaveNoticeUI and an inner panel with the
 * label, then hands both to the component.
 */
#include "game/ui/SaveNoticeBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/SaveNoticeUI.h"

namespace {
constexpr glm::vec4 kBackground{0.55f, 0.10f, 0.10f, 0.85f};
constexpr glm::vec4 kLabel{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

SaveNoticeUI& BuildSaveNotice(Canvas& canvas) {
    SaveNoticeUI* ui = nullptr;
    GameObject* notice = nullptr;
    Text* label = nullptr;
    UiBuilder(canvas)
        .Group("SaveNotice", Place::Fill())
        .Add<SaveNoticeUI>()
        .Out(ui)
        .Panel("Notice", Place::At(UiAnchor::Bottom, {0, 90}, {980, 132}), kBackground, 24)
        .NoRaycast()
        .Out(notice)
        .Text("Label", Place::Fill(12), "", 44)
        .TextColor(kLabel)
        .Out(label)
        .End()
        .End();
    ui->notice = notice;
    ui->label = label;
    // Only the inner panel is hidden; the group stays active so that its component keeps updating
    // and can show the panel again.
    notice->SetActive(false);
    return *ui;
}
