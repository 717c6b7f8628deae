/*
 * Keeps the balance labels and icons in step with the ledger and flies icon copies from the world
 * to the HUD. Initialize pairs the scene's labels and icons with the ledger's currencies by
 * position, and the other methods find them by currency type through the two maps. Label changes
 * run as tweens targeted at this panel, which is how OnDestroy can stop them. A flight borrows a
 * hidden image, and its completion hides it again for the next one.
 */
#include "game/ui/EconomyUI.h"

#include <algorithm>
#include <glm/vec2.hpp>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/Vibrator.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyManager.h"
#include "game/util/Humanizer.h"

void EconomyUI::Initialize() {
    const EconomyManager& ledger = GameManager::Instance()->EconomyManager();
    for (std::size_t k = 0; k < ledger.currencies.size(); ++k) {
        const Currency& currency = ledger.currencies[k];
        // Pairing is by index, so at() throws when the scene lists fewer icons or labels than the
        // ledger has currencies.
        _currencyTypesImages[currency.currencyType] = currenyImages.at(k);
        _currencyTypesTexts[currency.currencyType] = currencyTexts.at(k);
        const float amount = ledger.CurrencyAmounts.at(currency.currencyType);
        // Start and end are the same amount, so the label shows the balance without counting up to
        // it.
        UpdateCurrencyText(currency.currencyType, amount, amount);
        UpdateCurrencyImage(*currenyImages[k], currency.currencySprite);
    }
}

void EconomyUI::UpdateCurrencyText(CurrencyType currencyType, float previousAmount, float currencyAmount) {
    // Earlier rolls of the label keep running; all last as long, so the newest one ends last.
    scene()
        .Tweens()
        .FromTo(previousAmount, currencyAmount, kCountDuration,
                [this, currencyType](float shown) {
                    // Runs on the tween's updates, not in this call; at() throws if Initialize has
                    // not mapped the currency by then.
                    _currencyTypesTexts.at(currencyType)->SetText(Extensions::Humanizer::Humanize(shown));
                })
        .SetTarget(this);
}

void EconomyUI::AnimateEarn(CurrencyType currencyType, const Transform& spawnAt) {
    const Camera* camera = Camera::Main(scene());
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!camera || !canvas)
        throw std::logic_error("EconomyUI: an earn flight needs a main camera and a canvas");
    const glm::vec3 spawnPoint = camera->WorldToScreenPoint(spawnAt.Position());
    const glm::ivec2 screen(scene().System<EventSystem>().ScreenSize());
    const float scaleFactor = canvas->ScaleFactor();
    Image& icon = *_currencyTypesImages.at(currencyType);

    Image* floating = FreeFloatingImage();
    // Returning here drops only the picture of the flight; no balance is touched in this method.
    if (!floating) return;
    RectTransform& rect = floating->rectTransform();
    rect.SetSizeDelta(icon.rectTransform().Size());
    floating->SetSprite(icon.Sprite());
    // Being active is also what marks the image as taken, so the next call in the same frame picks
    // another one.
    floating->gameObject().SetActive(true);
    // Over the spawn point, for floating images anchored at the canvas centre, taken in whole
    // pixels as the screen's size is.
    const glm::vec2 fromCentre(
        spawnPoint.x - static_cast<float>(screen.x / 2),   // NOLINT(bugprone-integer-division)
        spawnPoint.y - static_cast<float>(screen.y / 2));  // NOLINT(bugprone-integer-division)
    // Screen pixels become canvas units here. On a 540 x 960 screen with a scale factor of 0.5, a
    // spawn point at (400, 600) is (130, 120) from the centre and lands at (260, 240).
    rect.SetAnchoredPosition(fromCentre / scaleFactor);
    // The icon's position is read next as the flight's goal, so its layout has to be up to date
    // first.
    icon.rectTransform().SyncLayout();
    DOMove(floating->transform(), icon.transform().Position(), kFlightDuration).OnComplete([this, floating] {
        DisableFloatingImage(*floating);
    });
}

void EconomyUI::UpdateCurrencyImage(Image& image, std::string currencySprite) {
    image.SetSprite(std::move(currencySprite));
}

void EconomyUI::DisableFloatingImage(Image& floatingImage) {
    floatingImage.gameObject().SetActive(false);
    Vibrator::Vibrate();
}

void EconomyUI::OnDestroy() {
    scene().Tweens().Kill(this);
}

// Takes the first hidden image in list order, or null when all are flying or the list is empty.
Image* EconomyUI::FreeFloatingImage() const {
    const auto free = std::ranges::find_if(
        floatingImages, [](const Image* image) { return !image->gameObject().ActiveSelf(); });
    return free == floatingImages.end() ? nullptr : *free;
}
