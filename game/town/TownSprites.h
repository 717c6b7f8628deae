#pragma once

class SpriteLibrary;

// Paints the town's own pictures into the scene's sprite library: "Coin" (the price tags'
// money) and "Pizza" (a customer's order icon).
void RegisterTownSprites(SpriteLibrary& sprites);
