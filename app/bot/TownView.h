#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "app/drive/BarrierDetour.h"

class Game;
class LevelManager;
class Transform;
struct BuiltBuilding;
struct GameSettings;

// What the bot reads off the running game, as a player reads the screen: the balance, the
// rider's load, who is asking for pizzas, the money lying about, which parts of the town are
// open. Holds no state of its own beyond the game.
class TownView {
  public:
    explicit TownView(Game& game);

    float Time() const;
    float Money() const;
    // All the money spent since the game started.
    double Spent() const;
    glm::vec3 Rider() const;
    int Stack() const;
    int Capacity() const;
    const GameSettings& Settings() const;
    LevelManager& Level() const;
    Game& GetGame() const { return *game_; }

    // Not behind the barrier of a locked area.
    bool IsOpen(glm::vec3 point) const;
    static bool IsOpen(glm::vec3 point, const std::vector<drive::Barrier>& lockedBarriers);
    // Unlocked buildings waiting for pizzas, in an open part of the town.
    std::vector<const BuiltBuilding*> AskingBuildings() const;
    // Loose money pick-ups that are not already flying to the rider.
    std::vector<Transform*> LooseMoney() const;
    // Whether this pick-up is among them (only its address is used: it may have gone).
    bool IsLoose(const Transform* money) const;
    // The caravan RV is in the game, open, and its full marker is shown.
    bool TillFull() const;

  private:
    Game* game_;
};

float FlatDistance(glm::vec3 a, glm::vec3 b);
