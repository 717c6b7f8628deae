#pragma once
#include <LinearMath/btScalar.h>

class btCollisionShape;
class btConvexShape;
class btTransform;

// Whether two convex collider shapes at the given world poses overlap, as the contact a
// trigger needs: true when they penetrate, false when they are apart or only touch. Boxes,
// spheres and capsules against boxes and spheres are tested in closed form, each shape
// rounded by its margin as GJK sees it (a box's margin is a rounded skin, as in Bullet's own
// sphere-box contacts); every other pair goes through GJK with margins. No contact points or
// manifolds: a trigger only asks yes or no.
bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);

// The distance GJK reports between the two shapes with their margins: negative when they
// penetrate, BT_LARGE_FLOAT when it finds no point.
btScalar GjkDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB);
