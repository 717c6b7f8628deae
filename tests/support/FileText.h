#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A file's whole text ("" when it cannot be read): tests compare files, they do not parse them.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
