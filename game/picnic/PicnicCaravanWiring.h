#pragma once

class LevelManager;
class PicnicCaravan;
struct BuiltPicnicCaravan;

// Makes the town's picnic caravan a picnic: the PicnicCaravan with its area, spawn point,
// entrance and counter, and a SitPoint on every seat. Points the level manager at it. The
// level's areas must be wired first.
PicnicCaravan& WirePicnicCaravan(const BuiltPicnicCaravan& built, LevelManager& level);
