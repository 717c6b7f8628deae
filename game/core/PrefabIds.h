#pragma once

// The template ids the game asks the pool for.
namespace PrefabIds {
inline constexpr int PizzaBox = 2;
inline constexpr int MoneyPickup = 3;
inline constexpr int Courier = 4;
inline constexpr int CaravanRVCourier = 5;
inline constexpr int PicnicCustomerA = 7;
inline constexpr int PicnicCustomerB = 8;
}  // namespace PrefabIds
