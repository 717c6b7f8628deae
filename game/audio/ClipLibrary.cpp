/*
 * Keeps shared clips in a map keyed by each clip's own name; Register reads that name, so its clip
 * must not be null.
 */
#include "game/audio/ClipLibrary.h"

void ClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
    std::string name = clip->Name();
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(std::string_view name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}
