#pragma once
#include <string_view>

#include "game/staff/CourierTriggerBase.h"
#include "game/town/ZoneSite.h"

// One kind of courier's zones, from a description of the kind:
//   struct Zones {
//       using AI = ...;      // the courier's controller: BoxCount(), GivePizza(Client*)
//       using Site = ...;    // where it loads
//       using Client = ...;  // whom it serves: needPizza
//       static constexpr std::string_view siteTag = ..., clientTag = ...;
//       static Client* Selected(const AI& courier);  // the client it heads for
//   };
// The members need the complete types: a kind's header declares `extern template`, and its
// source, which includes them, instantiates the template once.
template <class Zones>
class CourierTriggerOf : public CourierTriggerBase {
  public:
    using AI = typename Zones::AI;
    using Site = typename Zones::Site;
    using Client = typename Zones::Client;

    // Remembers the courier and makes the body collider solid: the zones are the triggers.
    void Initialize(AI& courier);

    AI* controller = nullptr;

  protected:
    // The selected client whose zone the courier is in.
    Client* enteredClient = nullptr;
    Site* enteredSite = nullptr;

  private:
    CourierBase& Courier() const override;
    std::string_view SiteTag() const override { return Zones::siteTag; }
    std::string_view ClientTag() const override { return Zones::clientTag; }
    void EnterSite(Collider& zone) override;
    bool EnterClient(Collider& zone) override;
    void ExitSite() override { enteredSite = nullptr; }
    void ExitClient() override { enteredClient = nullptr; }
    bool CanGive() const override;
    void Give() override;
};

template <class Zones>
void CourierTriggerOf<Zones>::Initialize(AI& courier) {
    controller = &courier;
    MakeBodySolid();
}

template <class Zones>
CourierBase& CourierTriggerOf<Zones>::Courier() const {
    return *controller;
}

template <class Zones>
void CourierTriggerOf<Zones>::EnterSite(Collider& zone) {
    enteredSite = &SiteInParents<Site>(zone);
}

template <class Zones>
bool CourierTriggerOf<Zones>::EnterClient(Collider& zone) {
    Client& client = SiteInParents<Client>(zone);
    if (&client != Zones::Selected(*controller)) return false;
    enteredClient = &client;
    return true;
}

template <class Zones>
bool CourierTriggerOf<Zones>::CanGive() const {
    return enteredClient && enteredClient == Zones::Selected(*controller) && enteredClient->needPizza > 0 &&
           controller->BoxCount() >= 1;
}

template <class Zones>
void CourierTriggerOf<Zones>::Give() {
    controller->GivePizza(enteredClient);
}
