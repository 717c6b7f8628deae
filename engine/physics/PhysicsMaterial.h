#pragma once

// Surface of a collider. Two touching surfaces use the average of their values, unless one of
// them asks for another way of combining its friction: then the stronger request of the two
// holds (Maximum over Multiply over Minimum over Average).
struct PhysicsMaterial {
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 keeps no speed along the contact normal, 1 keeps it all
    Combine frictionCombine = Combine::Average;
};
