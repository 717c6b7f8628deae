#pragma once

class btCollisionShape;
class btTransform;

// Whether two convex collider shapes at the given world poses overlap, as the contact a
// trigger needs: true when they penetrate, false when they are apart or only touch. Boxes
// against boxes are exact, spheres against boxes see the box's margin as a rounded skin
// (as Bullet's own sphere-box contacts do), every other pair goes through GJK with margins.
// No contact points or manifolds: a trigger only asks yes or no.
bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);
