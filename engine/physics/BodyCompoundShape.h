#pragma once
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

// A rigid body's compound of its solid colliders. A part that moves within its body is moved
// in place, with what building the compound again would make of it: the local bounds take in
// the part's new place (Bullet's removal of children leaves them as they were, so they only
// grow), and the contact algorithms made for the old layout start afresh (they are made again
// whenever the revision changes).
class BodyCompoundShape final : public btCompoundShape {
  public:
    BodyCompoundShape() : btCompoundShape(false) {}

    void MoveChild(int index, const btTransform& pose);
};
