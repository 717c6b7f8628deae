#pragma once
#include <filesystem>
#include <optional>
#include <string>

// Whether the data folder that --data-dir (or the environment) names can hold save files at
// all: a folder, or a path a folder can be made at. The root, a file or a device in its place,
// or a file where one of its parents should be is a mistake in the command, not a fault of the
// game's: the problem in words, or none. A folder that exists but refuses writes is usable: the
// game plays on and says so.
std::optional<std::string> DataDirProblem(const std::optional<std::filesystem::path>& cliDataDir);
