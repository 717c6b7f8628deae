#pragma once
#include <optional>
#include <string_view>

#include "engine/physics/PhysicsWorld.h"
#include "game/data/Constants.h"

// The numbers of the scene's layers (Constants::Layers names them). Objects not placed on one of
// these stay on layer 0.
namespace GameLayers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Player = 8;
inline constexpr int Money = 9;
inline constexpr int Building = 10;
inline constexpr int Vendor = 11;
// The game's own layers, named by no scene: the bodies of the people the town walks (couriers,
// picnic guests) and the bodies of money pick-ups.
inline constexpr int Walkers = 12;
inline constexpr int Coins = 13;

// Which layers meet: the money pick-ups' attraction zones notice the rider and nothing else, and
// walkers pass through the money lying about instead of kicking it: a picnic's heaps of coins
// would otherwise never come to rest while guests walk to and from their seats.
inline void ConfigureLayerCollisions(PhysicsWorld& world) {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != Player) world.SetLayerCollision(Money, layer, false);
    world.SetLayerCollision(Walkers, Coins, false);
}

// The number of a layer name of Constants::Layers; none for another name.
inline std::optional<int> LayerNamed(std::string_view name) {
    namespace L = Constants::Layers;
    if (name == L::Player) return Player;
    if (name == L::IgnoreRaycast) return IgnoreRaycast;
    if (name == L::Money) return Money;
    if (name == L::Building) return Building;
    if (name == L::Vendor) return Vendor;
    return std::nullopt;
}
}  // namespace GameLayers
