#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/data/CurrencyType.h"
#include "game/ui/UIBase.h"

class Image;
class Text;
class Transform;

// The HUD's balance display: each currency's short-form amount beside its icon. Every balance
// change rolls the label from the old to the new amount over one second; money collected in
// the world sends a copy of the icon from the collection point to the HUD icon, ending with a
// haptic pulse. The floating images are a small pool of their own: one is free exactly while
// it is hidden, so their number caps the flights in the air.
class EconomyUI : public UIBase {
  public:
    static constexpr float kCountDuration = 1.0f;
    static constexpr float kFlightDuration = 1.0f;

    // Maps each of the ledger's currencies to its label and icon, shows its balance and gives
    // the icon the currency's sprite. Called by the UIManager.
    void Initialize();
    // Rolls the currency's label from `previousAmount` to `currencyAmount`. The label is looked
    // up on each update, so it may be wired after this call (the ledger starts first).
    void UpdateCurrencyText(CurrencyType currencyType, float previousAmount, float currencyAmount);
    // One icon flight from `spawnAt`'s place on screen to the HUD icon; none when every
    // floating image is busy (the money is already in the ledger).
    void AnimateEarn(CurrencyType currencyType, const Transform& spawnAt);
    void UpdateCurrencyImage(Image& image, std::string currencySprite);
    // The end of a flight: hides the image, freeing it, and gives a haptic pulse.
    void DisableFloatingImage(Image& floatingImage);

    // Counter tweens call back into this panel; they must not outlive it.
    void OnDestroy() override;

    // Set in the scene, in the order of the ledger's currencies.
    std::vector<Text*> currencyTexts;
    std::vector<Image*> currenyImages;
    // Set in the scene; hidden while idle.
    std::vector<Image*> floatingImages;

    std::map<CurrencyType, Text*> _currencyTypesTexts;
    std::map<CurrencyType, Image*> _currencyTypesImages;

  private:
    Image* FreeFloatingImage() const;
};
