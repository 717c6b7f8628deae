#pragma once

class Area;
struct BuiltArea;

// Gives an area the town builder made its gameplay: the Area component with the references the
// scene sets (lock, price label, indicator, barrier, unlock zone, unlock clip and the camera
// visit after the unlock). Id, name and the scene's unlocked flag come from the layout; the
// level's start-up replaces them from the record.
Area& WireArea(const BuiltArea& built);
