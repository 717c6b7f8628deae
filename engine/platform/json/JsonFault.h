#pragma once
#include <string>

// One thing wrong with a JSON file: where (the member path, e.g. "tyres[1].size"; empty for
// the whole file) and the message for people, which names the file, the path and the value.
struct JsonFault {
    std::string path;
    std::string message;
    bool operator==(const JsonFault&) const = default;
};
