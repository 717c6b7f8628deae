#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/json/JsonFault.h"

struct GameSettings;
struct LookLibraries;

// Every part of every motorcycle names a mesh and materials the libraries hold, so a reset
// never meets a part it cannot build. Faults name the settings file and the part.
std::vector<JsonFault> CheckMotorcycleLooks(const GameSettings& settings, const LookLibraries& libraries,
                                            std::string_view fileName);
