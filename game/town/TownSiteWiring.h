#pragma once

class LevelManager;
struct BuiltTown;
struct GameSettings;
struct LookLibraries;

// Where every site of the town gets its gameplay component and the level manager its
// references ("set in the scene"). Each site's owner adds its component here, on the object
// BuiltTown gives for the site, and points the level manager at it.
// The libraries and settings must outlive the scene.
void WireTownSites(BuiltTown& town, LevelManager& level, const LookLibraries& libraries,
                   const GameSettings& settings);
