/*
 * Binds the shared courier zone logic to the caravan RV and its customers, giving the entered site
 * and client names of their own.
 */
#pragma once
#include "game/data/Constants.h"
#include "game/staff/CourierTriggerOf.h"

class CaravanRV;
class CaravanRVCourierAI;
class CaravanRVCustomer;

// The RV courier's zones: the RV's ("CaravanRV"), where it loads, and its selected customer's
// ("CaravanRVCustomer"), where it hands boxes over.
struct CaravanRVCourierZones {
    using AI = CaravanRVCourierAI;
    using Site = CaravanRV;
    using Client = CaravanRVCustomer;
    static constexpr std::string_view siteTag = Constants::Tags::CaravanRV;
    static constexpr std::string_view clientTag = Constants::Tags::CaravanRVCustomer;
    static CaravanRVCustomer* Selected(const CaravanRVCourierAI& courier);
};

// The RV and its customer are only declared here, so users of this header must not instantiate the
// members themselves.
extern template class CourierTriggerOf<CaravanRVCourierZones>;

class CaravanRVCourierTrigger : public CourierTriggerOf<CaravanRVCourierZones> {
  public:
    // Set on entry only if that customer is selected at that moment; a later selection does not
    // update it, so CanGive compares the two again.
    CaravanRVCustomer* EnteredCaravanRVCustomer() const { return enteredClient; }
    void SetEnteredCaravanRVCustomer(CaravanRVCustomer* customer) { enteredClient = customer; }
    CaravanRV* EnteredCaravanRV() const { return enteredSite; }
    void SetEnteredCaravanRV(CaravanRV* rv) { enteredSite = rv; }
};
