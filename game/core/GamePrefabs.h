#pragma once

class PrefabFactory;

// Registers the builder of every template the game asks the pool for (ids in PrefabIds).
void RegisterGamePrefabs(PrefabFactory& factory);
