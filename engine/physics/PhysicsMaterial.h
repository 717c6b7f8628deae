#pragma once

// Surface of a collider. Two touching surfaces use the average of their values.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0 keeps no speed along the contact normal, 1 keeps it all
};
