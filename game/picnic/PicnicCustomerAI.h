#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/picnic/IHuman.h"

class Animator;
class NavAgent;
class PicnicCaravan;
class RigidBody;
class Stacker;

// A picnic guest: a pooled walker that visits the picnic caravan once. Its task driver walks
// it to the entrance, into the line (it takes its whole order from the counter by itself), to
// the seat it was given, where it eats one pizza every 7 s, pays one money pick-up per pizza
// and frees the seat, and back to the spawn point, where it returns itself to the pool.
class PicnicCustomerAI : public Component, public IHuman {
  public:
    // A guest counts as there this close to where it walks (straight-line distance).
    static constexpr float ArrivalDistance = 3.0f;
    static constexpr float LineRefreshInterval = 0.5f;
    static constexpr float PizzaTakeInterval = 0.25f;
    static constexpr float EatDuration = 7.0f;
    static constexpr int MinOrder = 1;
    static constexpr int MaxOrderExclusive = 8;
    // Where the pile sits while its guest eats: ahead of the guest, raised onto a picnic table.
    static constexpr math::Vec3 PileOnSeat{0.0f, 0.0f, 3.0f};
    static constexpr math::Vec3 PileOnPicnicTable{0.0f, 3.5f, 3.0f};

    // Right after the caravan spawned it: a look, an order and an empty pile.
    void Initialize();

    void MoveTo(math::Vec3 position, bool poolAfterFinish, Callback onArrived) override;
    void CancelMove() override;
    void Eat(SitPoint& sitPoint, Callback onComplete) override;
    void Wait(float duration, Callback onComplete) override;
    void GetInQueue(Callback onComplete) override;

    Routine GetInQueueRoutine(Callback onComplete);
    Routine MoveRoutine(math::Vec3 position, bool poolAfterFinish, Callback onArrived);
    Routine EatRoutine(SitPoint& sitPoint, Callback onComplete);
    Routine WaitRoutine(float duration, Callback onComplete);

    // One box from the pool jumps from `from` onto the pile; it counts as taken at once.
    void TakePizza(const Transform& from);
    // One money pick-up per pizza of the order bursts out around the guest.
    void Pay();
    void SetVisuals();
    void PlayAnimation(std::string_view animationKey);

    // The counter, recognised by its tag. Only a guest in line stops and serves itself there:
    // one walking in, to its seat or home may cross the counter's zone without being held.
    // Leaving the zone changes nothing.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // The guest's place in the line, written by the caravan every frame.
    math::Vec3 targetPos{0.0f};
    NavAgent* agent = nullptr;
    Stacker* stacker = nullptr;
    // Set in the template: picks the male or the female animation states.
    bool isMale = false;
    Animator* animator = nullptr;
    // Set in the template: the alternative looks, exactly one shown.
    std::vector<GameObject*> visuals;
    int needPizza = 0;
    // Pizzas taken so far; while eating, the pizzas left.
    int getPizza = 0;
    RigidBody* rb = nullptr;
    // Place in the line (0 = front), written by the caravan.
    int index = 0;
    // Set in the template: the local position of the pile's holder and follow target while walking.
    math::Vec3 stacksResetLocalPos{0.0f};
    SitPoint* selectedSitPoint = nullptr;
    // Seconds at the counter since the last pizza was taken.
    float timer = 0.0f;
    PicnicCaravan* enteredCaravan = nullptr;
    RoutineHandle queueRoutine;
    RoutineHandle moveRoutine;
    RoutineHandle eatRoutine;
    RoutineHandle waitRoutine;

  private:
    enum class Pose { Walking, AtCounter, Carrying, Eating, Waiting };

    std::string_view AnimationOf(Pose pose) const;
    bool IsInLine() const;
    bool Within(math::Vec3 position) const;
    void SetPileLocalPosition(math::Vec3 localPosition);
};
