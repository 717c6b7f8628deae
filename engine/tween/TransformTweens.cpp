/*
 * Turns a transform's position or scale into getter and setter pairs and hands them to the tween
 * manager of the transform's scene. Each tween is tagged with the transform's address, which is
 * what later lets DOKill find it. The callbacks hold a reference to the transform, so a tween must
 * not run after the transform is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace {

TweenManager& TweensOf(Transform& t) {
    // The manager is looked up through the owning object, so the transform's object must belong to
    // a scene.
    return t.gameObject().scene().Tweens();
}

TweenGetter<math::Vec3> WorldPosition(Transform& t) {
    return [&t] { return t.Position(); };
}
TweenSetter<math::Vec3> SetWorldPosition(Transform& t) {
    // Each write converts through the parent as it is at that moment, so the path stays fixed in
    // the world while the parent moves. A local move is carried along with the parent instead.
    return [&t](math::Vec3 p) { t.SetPosition(p); };
}
TweenGetter<math::Vec3> LocalPosition(Transform& t) {
    return [&t] { return t.LocalPosition(); };
}
TweenSetter<math::Vec3> SetLocalPosition(Transform& t) {
    return [&t](math::Vec3 p) { t.SetLocalPosition(p); };
}
TweenGetter<math::Vec3> LocalScale(Transform& t) {
    return [&t] { return t.LocalScale(); };
}
TweenSetter<math::Vec3> SetLocalScale(Transform& t) {
    return [&t](math::Vec3 s) { t.SetLocalScale(s); };
}

}  // namespace

TweenBuilder DOMove(Transform& transform, math::Vec3 end, float duration) {
    return TweensOf(transform)
        .To(WorldPosition(transform), SetWorldPosition(transform), end, duration)
        .SetTarget(&transform);
}

TweenBuilder DOLocalMove(Transform& transform, math::Vec3 end, float duration) {
    return TweensOf(transform)
        .To(LocalPosition(transform), SetLocalPosition(transform), end, duration)
        .SetTarget(&transform);
}

TweenBuilder DOScale(Transform& transform, math::Vec3 end, float duration) {
    return TweensOf(transform)
        .To(LocalScale(transform), SetLocalScale(transform), end, duration)
        .SetTarget(&transform);
}

TweenBuilder DOScale(Transform& transform, float end, float duration) {
    // One factor is spread over all three axes.
    return DOScale(transform, math::Vec3(end), duration);
}

TweenBuilder DOJump(Transform& transform, math::Vec3 end, float power, int numJumps, float duration) {
    return TweensOf(transform)
        .Jump(WorldPosition(transform), SetWorldPosition(transform), end, power, numJumps, duration)
        .SetTarget(&transform);
}

TweenBuilder DOPunchScale(Transform& transform, math::Vec3 punch, float duration, int vibrato,
                          float elasticity) {
    // The punch is an offset around the scale the tween begins from, not a target scale.
    return TweensOf(transform)
        .Punch(LocalScale(transform), SetLocalScale(transform), punch, duration, vibrato, elasticity)
        .SetTarget(&transform);
}

TweenBuilder DOPunchPosition(Transform& transform, math::Vec3 punch, float duration, int vibrato,
                             float elasticity) {
    return TweensOf(transform)
        .Punch(LocalPosition(transform), SetLocalPosition(transform), punch, duration, vibrato, elasticity)
        .SetTarget(&transform);
}

int DOKill(Transform& transform, bool complete) {
    // Matches by target address, so it also reaches tweens made elsewhere with this transform as
    // their target.
    return TweensOf(transform).Kill(&transform, complete);
}
