#pragma once
#include <string_view>

#include "engine/scene/Component.h"

class Collider;
class CourierBase;

// A courier's dealings with the zones it rides through: in its site's zone it takes a box
// every charge interval until its stack is full; in its selected client's zone it hands one
// over every charge interval while the client still needs pizzas. One timer serves both; it
// restarts on entering either zone and is not reset on leaving. Each kind of courier names
// its zones and keeps the sites it stands in.
class CourierTriggerBase : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float Timer() const { return timer; }

    Collider* mainCollider = nullptr;  // set in the template; falls back to the one on this object

  protected:
    // The body collider is solid: the zones are the triggers.
    void MakeBodySolid();

    virtual CourierBase& Courier() const = 0;
    virtual std::string_view SiteTag() const = 0;
    virtual std::string_view ClientTag() const = 0;
    virtual void EnterSite(Collider& zone) = 0;
    // Keeps the zone's client when it is the selected one; false for any other client.
    virtual bool EnterClient(Collider& zone) = 0;
    virtual void ExitSite() = 0;
    // Whichever client's zone was left.
    virtual void ExitClient() = 0;
    // The entered client is the selected one, still needs pizzas and the courier carries one.
    virtual bool CanGive() const = 0;
    virtual void Give() = 0;

  private:
    void StayAtSite(Collider& zone);
    void StayAtClient();
    // Advances the timer by one physics step; true when it has passed the charge interval.
    bool Charge();

    float timer = 0.0f;
};
