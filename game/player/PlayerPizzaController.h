#pragma once
#include <string_view>

#include "engine/scene/Component.h"

class Building;
class PlayerController;
class Transform;

// The rider's two pizza actions, once the zone charge of PlayerTrigger has completed: taking a
// fresh box at the shop and handing the top box to a building's customer. Also counts the
// deliveries (preference "ServeCount") until the threshold, then flies the camera to the
// upgrade garage once per saved game.
class PlayerPizzaController : public Component {
  public:
    static constexpr std::string_view ServeCountKey = "ServeCount";

    // Reads the saved serve count; the hint counts as shown when it already reached the
    // threshold.
    void Initialize(PlayerController* instance);
    // A new box from the pool starts at pizzaShop and jumps onto the rider's stack, which
    // takes it at once. Nothing happens with a full stack.
    void TakePizza(Transform& pizzaShop);
    // The top box leaves the rider's stack at once and jumps onto the customer's, which takes
    // it on landing. Nothing happens without a building, a box or an open order.
    void GivePizza(Building* building);
    // The garage hint through the camera's show queue.
    void Show();

    bool ShowedUpgrade() const { return showedUpgrade; }
    int ServeCount() const { return serveCount; }

    PlayerController* controller = nullptr;

  private:
    void CountServe();

    bool showedUpgrade = false;
    int serveCount = 0;
};
