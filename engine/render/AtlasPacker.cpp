/*
 * Places pictures with stb_rect_pack and copies their pixels into one bitmap. Each rectangle is
 * packed with the padding added on all sides, and the padding is skipped again when pixels are
 * copied and texture coordinates computed.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

PackedAtlas PackAtlas(std::span<const Bitmap* const> pictures, int size, int padding) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The id ties a rectangle to its picture, so uvRects follows the caller's order without
        // relying on the order of rects.
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i]->width + 2 * padding;
        rects[i].h = pictures[i]->height + 2 * padding;
    }
    // With as many nodes as the atlas is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        throw std::runtime_error("pictures do not fit into a " + std::to_string(size) + " pixel atlas");

    // Starting at 1 gives empty input a one-row bitmap and keeps the division for texelV defined.
    int height = 1;
    for (const stbrp_rect& r : rects) height = std::max(height, r.y + r.h);
    PackedAtlas atlas{Bitmap(size, height), std::vector<glm::vec4>(pictures.size())};
    const float texelU = 1.0f / static_cast<float>(size);
    const float texelV = 1.0f / static_cast<float>(height);
    for (const stbrp_rect& r : rects) {
        const Bitmap& picture = *pictures[static_cast<std::size_t>(r.id)];
        const int x0 = r.x + padding;
        const int y0 = r.y + padding;
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(atlas.bitmap.At(x0, y0 + y), picture.At(0, y),
                        static_cast<std::size_t>(picture.width) * 4);
        // A picture 10 wide at r.x = 0 with padding 2 in an atlas 100 wide has x0 = 2 and gets u
        // from 0.025 to 0.115.
        atlas.uvRects[static_cast<std::size_t>(r.id)] = {(x0 + 0.5f) * texelU, (y0 + 0.5f) * texelV,
                                                         (x0 + picture.width - 0.5f) * texelU,
                                                         (y0 + picture.height - 0.5f) * texelV};
    }
    return atlas;
}
