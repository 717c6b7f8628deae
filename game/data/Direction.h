#pragma once

// Indexes Constants::VectorAxes.
enum class Direction { Back = 0, Down = 1, Forward = 2, Left = 3, Right = 4, Up = 5, Zero = 6 };
