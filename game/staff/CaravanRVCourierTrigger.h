#pragma once
#include "game/staff/CourierTriggerBase.h"

class CaravanRV;
class CaravanRVCourierAI;
class CaravanRVCustomer;

// The RV courier's zones: the RV's ("CaravanRV"), where it loads, and its selected customer's
// ("CaravanRVCustomer"), where it hands boxes over.
class CaravanRVCourierTrigger : public CourierTriggerBase {
  public:
    // Remembers the courier and makes the body collider solid.
    void Initialize(CaravanRVCourierAI& courier);

    CaravanRVCustomer* EnteredCaravanRVCustomer() const { return enteredCaravanRVCustomer; }
    void SetEnteredCaravanRVCustomer(CaravanRVCustomer* customer) { enteredCaravanRVCustomer = customer; }
    CaravanRV* EnteredCaravanRV() const { return enteredCaravanRV; }
    void SetEnteredCaravanRV(CaravanRV* rv) { enteredCaravanRV = rv; }

    CaravanRVCourierAI* controller = nullptr;

  private:
    CourierBase& Courier() const override;
    std::string_view SiteTag() const override;
    std::string_view ClientTag() const override;
    void EnterSite(Collider& zone) override;
    bool EnterClient(Collider& zone) override;
    void ExitSite() override { enteredCaravanRV = nullptr; }
    void ExitClient() override { enteredCaravanRVCustomer = nullptr; }
    bool CanGive() const override;
    void Give() override;

    // The selected customer whose zone the courier is in.
    CaravanRVCustomer* enteredCaravanRVCustomer = nullptr;
    CaravanRV* enteredCaravanRV = nullptr;
};
