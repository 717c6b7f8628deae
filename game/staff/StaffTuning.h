#pragma once

// The couriers' tuning at the levels of the shop staff record, read at every use so that a
// staff upgrade applies to every courier at once, pizza-shop and RV couriers alike.
namespace StaffTuning {

// Boxes a courier loads: staffCapacitiesByLevel at the record's capacity level.
int Capacity();
// Seconds a courier stands in a zone per box taken or given: staffChargeSpeedsByLevel at the
// record's charge-speed level.
float ChargeInterval();

}  // namespace StaffTuning
