/*
 * Polls the data manager's save problem on each update and mirrors it in the panel and its label;
 * a missing game manager counts as no problem.
 */
#include "game/ui/SaveNoticeUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"

void SaveNoticeUI::Update() {
    const GameManager* game = GameManager::Instance();
    const std::optional<std::string>* problem = game ? &game->DataManager().SaveProblem() : nullptr;
    const bool failing = problem && problem->has_value();
    if (notice->ActiveSelf() != failing) notice->SetActive(failing);
    if (!failing) return;
    std::string text = std::string(kPrefix) + **problem;
    // Written only when the text differs, so a lasting problem does not set the label every frame.
    if (label->GetText() != text) label->SetText(std::move(text));
}
