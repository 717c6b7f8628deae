/*
 * Gives a box its scale punch when a stack's ripple reaches it, and hands it back to the level, or
 * to the pool, when a stack lets it go.
 */
#include "game/stacking/StackableBase.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"

void StackableBase::OnStacked() {
    TweenManager& tweens = scene().Tweens();
    if (_scaleTween) tweens.Complete(_scaleTween);
    constexpr int kVibrations = 2;
    constexpr float kElasticity = 1.0f;
    _scaleTween =
        DOPunchScale(transform(), math::One * ScaleMultiplier, ScaleDuration, kVibrations, kElasticity);
}

void StackableBase::OnUnstacked(bool poolAfterFinish) {
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    transform().SetParent(level.LevelParent());
    std::vector<Transform*>& spawned = level.CurrentObjects();
    // A box that is not on the list is fine; otherwise its first entry goes.
    if (const auto it = std::ranges::find(spawned, &transform()); it != spawned.end()) spawned.erase(it);
    // Comes last, once the level no longer lists the box. The object must carry an OPrefabInfo.
    if (poolAfterFinish) game.PoolManager().RePoolObject(*gameObject().GetComponent<OPrefabInfo>());
}
