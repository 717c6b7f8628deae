#pragma once

class SpriteLibrary;

// Registers the upgrade panel's pictures: a level mark and its empty place ("UpgradeTick",
// "UpgradeTickSlot"), the two upgrades' icons ("CapacityIcon": a stack of pizza boxes,
// "ChargeSpeedIcon": a stopwatch) and the padlock over the staff upgrades ("UpgradeLock").
void RegisterUpgradeSprites(SpriteLibrary& sprites);
