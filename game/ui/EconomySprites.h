#pragma once

class SpriteLibrary;

// Paints the balance display's picture into the scene's sprite library: "MoneyIcon", the
// currency's icon, a green banknote.
void RegisterEconomySprites(SpriteLibrary& sprites);
