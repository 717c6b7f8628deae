#pragma once
#include <array>
#include <cstdint>

// Which pairs of the 32 object layers touch. Every pair does until told otherwise.
class LayerMatrix {
  public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { rows_.fill(~std::uint32_t{0}); }

    // Throws std::out_of_range for a layer outside 0..31.
    void Set(int a, int b, bool collide);
    bool Collide(int a, int b) const;
    static void Validate(int layer);

  private:
    std::array<std::uint32_t, kLayerCount> rows_;
};
