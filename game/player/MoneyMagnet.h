#pragma once
#include <vector>

#include "engine/scene/Component.h"

class Collider;
class RigidBody;
class Transform;

// A money pick-up's pull toward the rider. Once the rider's "Player" collider touches the
// pick-up's trigger zone, the pick-up waits half a second (it may still be bouncing), then
// flies toward the rider with its physics off, closing a fixed share of the gap each frame, and
// is collected as soon as it is within 5 units: it leaves the level's lists, goes back to the
// pool, is credited, sends an icon to the balance and plays "coin". Leaving the zone does not
// stop it. Whenever it goes back to the pool (collected, or removed by the level) it is left
// resting: colliders on, body dynamic, not attracted.
class MoneyMagnet : public Component {
  public:
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kCollectDistance = 5.0f;
    static constexpr float kFlightRate = 6.0f;  // share of the gap per second

    MoneyMagnet() : Component(Ticks::Update) {}

    // Falls back to the rigid body and colliders on its own object where none are set: add it
    // after them.
    void Awake() override;
    // A collider entered the pick-up's trigger zone (told by its MoneyTrigger).
    void ZoneEntered(Collider& other);
    void Update() override;
    void OnDisable() override;

    // Set in the scene: switched off while flying.
    std::vector<Collider*> cols;
    RigidBody* rb = nullptr;
    float timer = 0.0f;
    bool move = false;
    Transform* player = nullptr;

  private:
    void Collect();
    void Fly(float frameTime);
    void SetCollidersEnabled(bool enabled);
    void Rest();
};
