#include "engine/render/AtlasPacker.h"

#include <cstring>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

PackedAtlas PackAtlas(std::span<const Bitmap* const> pictures, int size, int padding) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i]->width + 2 * padding;
        rects[i].h = pictures[i]->height + 2 * padding;
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(size));
    stbrp_context context;
    stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())))
        throw std::runtime_error("pictures do not fit into a " + std::to_string(size) + " pixel atlas");

    PackedAtlas atlas{Bitmap(size, size), std::vector<glm::vec4>(pictures.size())};
    const float texel = 1.0f / static_cast<float>(size);
    for (const stbrp_rect& r : rects) {
        const Bitmap& picture = *pictures[static_cast<std::size_t>(r.id)];
        const int x0 = r.x + padding;
        const int y0 = r.y + padding;
        for (int y = 0; y < picture.height; ++y)
            std::memcpy(atlas.bitmap.At(x0, y0 + y), picture.At(0, y),
                        static_cast<std::size_t>(picture.width) * 4);
        atlas.uvRects[static_cast<std::size_t>(r.id)] = {(x0 + 0.5f) * texel, (y0 + 0.5f) * texel,
                                                         (x0 + picture.width - 0.5f) * texel,
                                                         (y0 + picture.height - 0.5f) * texel};
    }
    return atlas;
}
