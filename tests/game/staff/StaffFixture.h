#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "tests/game/GameFixture.h"

class Building;
class CourierAI;
class PizzaShop;
class Transform;

// A game on the staff test town (the test town with its cottage moved clear of the shop, so
// that no building's zone overlaps the shop's and the waiting point lies in the open), with the
// first `hired` staff entries hired at level start. The buildings never order by themselves, so
// a test lists them and sets their needs.
class StaffFixture : public GameFixture {
  protected:
    StaffFixture();

    bool StartWithCouriers(int hired, std::function<void(SettingsAssets&)> adjust = {});

    CourierAI& Courier(int index = 0);
    PizzaShop& Shop();
    Building& TownBuilding(int index);
    // The building orders `count` pizzas and joins the end of the ask list.
    void Order(Building& building, int count);
    glm::vec3 ShopPoint();
    glm::vec3 WaitingPoint();
    float DistanceTo(const CourierAI& courier, glm::vec3 point) const;
    float DistanceTo(const CourierAI& courier, const Building& building) const;

    // Steps frames until the condition holds, at most `seconds` of game time; whether it held.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 60.0f);
    // Steps `seconds` of game time, calling `watch` after every frame.
    void StepWatching(float seconds, const std::function<void()>& watch);
};
