/*
 * Turns a FileError into a fault with empty text, so callers test `fault` first; other exceptions
 * pass through.
 */
#include "game/data/ContentFile.h"

#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"

ContentText ReadContentFile(const std::filesystem::path& file) {
    try {
        return {FileAccess::Read(file, kLargestContentFile), std::nullopt};
    } catch (const FileError& error) {
        return {{}, JsonFault{"", file.string() + ": " + error.Reason()}};
    }
}
