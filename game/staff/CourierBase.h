#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

class CourierAnimatorBase;
class NavAgent;
class Stacker;
class Transform;

// The job every hired courier does on its scooter, whatever it loads at (the pizza shop, the
// caravan RV) and whoever it serves (buildings, seated customers): load at the site until
// full, wait at a waiting point beside it while fewer than 3 clients are listed, take the
// oldest client off the site's list, hand boxes over there until it needs no more (fetching
// more from the site when running dry) and carry any leftovers on to the next client; without
// end. Each kind of courier says where its site, its list and its clients are.
class CourierBase : public Component {
  public:
    // Below this many listed clients a loaded courier waits at the waiting point first.
    static constexpr int BusyAskList = 3;
    static constexpr float ArrivalDistance = 3.0f;

    CourierBase() : Component(Ticks::Update) {}

    // The endless job.
    Routine Work();
    // Clears the path, heads for t's position + offset and sets "Riding Vespa".
    void Go(const Transform& t, glm::vec3 offset = glm::vec3(0.0f));
    // Sets "Vespa Idle" and clears the path: the courier halts where it is.
    void Stop();
    // A box from the pool jumps from the site zone's object onto the stack and counts once it
    // lands; nothing when the courier already carries its capacity.
    void TakePizza(const Transform& siteZone);

    // Boxes on the stack; boxes still in flight are not counted.
    int BoxCount() const;

    ::Stacker* Stacker() const { return stacker; }
    void SetStacker(::Stacker* s) { stacker = s; }
    NavAgent& Agent() const { return *agent; }

  protected:
    // Steps shared by every set-up, after the kind has taken and initialised its trigger and
    // animation: the pile moves to world space under the level, the agent gets the staff's
    // speeds and jumps to startPosition.
    void SetUp(CourierAnimatorBase& animation, glm::vec3 startPosition);
    // Starts Work, stopping any earlier run.
    void StartWork();

    // Where boxes are loaded; the waiting point is measured from it.
    virtual const Transform& SitePoint() const = 0;
    virtual glm::vec3 WaitingOffset() const = 0;
    // The trigger stands in the site's zone.
    virtual bool InSiteZone() const = 0;
    virtual int ListedClients() const = 0;
    // Selects the front client of the site's list and removes it from the list.
    virtual void SelectFirstListed() = 0;
    // The selected client's hand-over point.
    virtual const Transform& ClientPoint() const = 0;
    // The trigger's entered client: none, or the selected one.
    virtual bool InNoClientZone() const = 0;
    virtual bool InSelectedClientZone() const = 0;
    // The frame tick's view of whether the selected client still needs pizzas.
    virtual bool ClientStillNeedsPizza() const = 0;
    // An unfinished client goes back on the level site's list, even if it is listed already.
    virtual void RelistUnfinishedClient() = 0;

    ::Stacker* stacker = nullptr;
    NavAgent* agent = nullptr;
    RoutineHandle workRoutine;

  private:
    Routine Load();
    Routine Dispatch();
    Routine Deliver();

    CourierAnimatorBase* animation = nullptr;
};
