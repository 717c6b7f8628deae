#pragma once

class Canvas;
class EconomyUI;

// Lays the balance display out on a portrait screen canvas (1080 x 1920 reference): a pill at
// the top centre with the money icon and the balance, above the heat gauge, and
// `floatingImageCount` hidden flight icons anchored at the canvas centre, drawn over
// everything else of the panel (enough for a full caravan RV till). Nothing on it takes
// clicks. Needs the economy sprites.
inline constexpr int kFloatingImageCount = 10;
EconomyUI& BuildEconomyUI(Canvas& canvas, int floatingImageCount = kFloatingImageCount);
