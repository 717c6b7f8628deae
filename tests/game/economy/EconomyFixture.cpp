/*
 * Puts the economy tests on a chosen balance and gives them short ways to the ledger, the stored
 * amount, the label and a world point under a screen pixel. Nothing is cached: the accessors go
 * through the running game, so a start has to come before them.
 */
#include "tests/game/economy/EconomyFixture.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyManager.h"
#include "game/ui/EconomyUI.h"
#include "game/ui/UIManager.h"

void EconomyFixture::StartWithBalance(float balance) {
    ASSERT_TRUE(StartGame());
    // The running ledger does not take this write up; the second start loads it.
    Data().SetData("MoneyAmount", balance);
    StopGame();
    ASSERT_TRUE(StartGame());
}

float EconomyFixture::Balance() {
    return Economy().CurrencyAmounts.at(CurrencyType::Money);
}

float EconomyFixture::SavedBalance() {
    return Data().GetData("MoneyAmount", -1.0f);
}

EconomyUI& EconomyFixture::Display() {
    return *Manager().UIManager().economyUI;
}

const std::string& EconomyFixture::Label() {
    return Display().currencyTexts.front()->GetText();
}

AudioManager& EconomyFixture::Audio() {
    return Manager().AudioManager();
}

int EconomyFixture::VisibleFloatingImages() {
    return static_cast<int>(std::ranges::count_if(
        Display().floatingImages, [](const Image* image) { return image->gameObject().ActiveSelf(); }));
}

Transform& EconomyFixture::SpawnPointAt(glm::vec2 pixel, glm::ivec2 screen) {
    GetScene().System<EventSystem>().SetScreenSize(glm::vec2(screen));
    Camera& camera = *Camera::Main(GetScene());
    camera.SetPixelSize(screen.x, screen.y);
    Step();  // the canvas takes the new screen
    GameObject& point = GetScene().CreateObject("SpawnPoint");
    // The conversion uses the main camera's pixel size, so it has to follow SetPixelSize.
    point.transform().SetPosition(camera.ScreenToWorldPoint({pixel, 12.0f}));
    return point.transform();
}
