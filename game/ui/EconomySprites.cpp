#include "game/ui/EconomySprites.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace {

// A banknote turned slightly toward the viewer: a dark edge, a bright face, a medallion in the
// middle and corner marks, so it still reads as money at icon size.
Bitmap PaintMoneyIcon() {
    SpritePainter p(128, 128);
    p.RoundedRect({4, 26}, {124, 106}, 12, {0.13f, 0.45f, 0.20f, 1});
    p.RoundedRect({10, 32}, {118, 100}, 8, {0.36f, 0.78f, 0.38f, 1});
    p.Ring({64, 66}, 24, 5, {0.13f, 0.45f, 0.20f, 1});
    p.Disc({64, 66}, 15, {0.74f, 0.95f, 0.66f, 1});
    p.Disc({26, 48}, 6, {0.13f, 0.45f, 0.20f, 1});
    p.Disc({102, 84}, 6, {0.13f, 0.45f, 0.20f, 1});
    p.RoundedRect({16, 36}, {60, 44}, 4, {1, 1, 1, 0.35f});
    return p.Result();
}

}  // namespace

void RegisterEconomySprites(SpriteLibrary& sprites) {
    sprites.Register("MoneyIcon", PaintMoneyIcon());
}
