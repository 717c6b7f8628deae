#pragma once
#include <LinearMath/btVector3.h>
#include <span>

class btCompoundShape;

// Diagonal inertia about the compound's origin of a body of the given mass, shared out over
// the child shapes by their volumes. An empty compound counts as a ball of radius 0.5.
btVector3 CompoundInertia(const btCompoundShape& compound, std::span<const float> volumes, float mass);
