/*
 * Turns a payment into loose coins in the level. Pay takes each coin from the pool, registers and
 * activates it, and lets Throw place it and set it moving. The level's lists hold plain pointers
 * to the coins.
 */
#include "game/economy/MoneyBurst.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/OPrefabInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/PrefabIds.h"

namespace MoneyBurst {

namespace {

void Throw(OPrefabInfo& money, math::Vec3 payerPosition, Random& random) {
    // The centre lies 2 units above the payer and the random offset is scaled by 3, so the coins
    // of one payment start apart rather than in one spot.
    money.transform().SetPosition(payerPosition + LiftAbovePayer + random.InsideUnitSphere() * ScatterRadius);
    // Dereferenced without a test: the pooled template must carry a RigidBody on its root, as
    // MoneyPickupTemplate builds it.
    RigidBody& body = *money.gameObject().GetComponent<RigidBody>();
    const float spinX = random.Range(MinSpin, MaxSpin);
    const float spinY = random.Range(MinSpin, MaxSpin);
    const float spinZ = random.Range(MinSpin, MaxSpin);
    body.AddTorque({spinX, spinY, spinZ}, ForceMode::Impulse);
    body.AddForce(Push, ForceMode::Force);
}

}  // namespace

void Pay(math::Vec3 payerPosition, int count) {
    GameManager& game = *GameManager::Instance();
    LevelManager& level = game.LevelManager();
    for (int i = 0; i < count; ++i) {
        // One pool request per coin, so a count of 5 takes five separate objects.
        OPrefabInfo& money = game.PoolManager().GetFromPool(PrefabIds::MoneyPickup);
        level.CurrentObjects().push_back(&money.transform());
        // Parented before Throw sets the position, so the placing is done under the level's
        // parent.
        money.transform().SetParent(level.LevelParent());
        money.gameObject().SetActive(true);
        Throw(money, payerPosition, money.scene().GetRandom());
        level.currentMoneys.push_back(&money);
    }
}

}  // namespace MoneyBurst
