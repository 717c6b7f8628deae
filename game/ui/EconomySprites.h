#pragma once

class SpriteLibrary;

// Paints the balance display's pictures into the scene's sprite library: "MoneyIcon" (the
// currency's icon, a green banknote) and "BalancePill" (the rounded backing of the balance).
void RegisterEconomySprites(SpriteLibrary& sprites);
