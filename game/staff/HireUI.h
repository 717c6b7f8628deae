#pragma once
#include "game/ui/UIBase.h"

// A hire panel: the pizza shop's courier panel or the caravan RV's. The staff's issue adds its
// pages and buttons.
class HireUI : public UIBase {};
