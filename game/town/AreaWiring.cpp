#include "game/town/AreaWiring.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/town/Area.h"
#include "game/town/BuiltTown.h"
#include "game/town/UnlockPop.h"

namespace {

// The padlock swells and settles while the area opens.
constexpr float kUnlockPulseDuration = 0.6f;
constexpr float kUnlockPulsePeak = 1.25f;

// Sets the entered look alone; the other fields keep the defaults of InteractionSpriteParameters.
InteractionSpriteParameters AreaIndicatorTargets() {
    InteractionSpriteParameters targets;
    targets.enteredColorEnough = {0.35f, 0.9f, 0.4f, 1};
    targets.enteredColorNotEnough = {0.95f, 0.35f, 0.3f, 1};
    targets.enteredLocalScale = {1.2f, 1.2f, 1.2f};
    return targets;
}

}  // namespace

Area& WireArea(const BuiltArea& built) {
    Area& area = built.object->AddComponent<Area>();
    area.id = built.layout->id;
    area.Name = built.layout->name;
    area.isUnlocked = built.layout->unlocked;
    area.lockGo = built.priceTag.lock;
    area.unlockPriceText = built.priceTag.priceText;
    area.unlockPriceSprite = built.priceTag.priceSprite;
    area.mainCollider = built.barrier.collider;
    area.unlockCollider = built.unlockZone.collider;
    area.indicator.interactionIndicatorTransform = built.indicator.transform;
    area.indicator.interactionIndicatorSprite = built.indicator.sprite;
    area.indicator.interactionParameters = AreaIndicatorTargets();

    const TownShow& show = built.layout->show;
    area.queuedShow = QueuedShow(built.showTarget, show.offset, show.duration, show.smoothSpeed);

    // The padlock alone pulses: the fence hangs under the lock too and would drift apart.
    GameObject& padlock = built.priceTag.lock->transform().Find("Padlock")->gameObject();
    ClipPlayer& clip = padlock.AddComponent<ClipPlayer>();
    clip.AddScalePulse(Area::UnlockClip, kUnlockPulseDuration, kUnlockPulsePeak);
    area.unlockAnimation = &clip;
    // The padlock is gone by the time the area opens: only the burst, from the pad.
    area.unlockPop = &AddUnlockPop(*built.object, nullptr, built.indicator.transform->Position());
    return area;
}
