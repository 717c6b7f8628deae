/*
 * Holds the static pointers through which record constructors reach the saver and the settings.
 * Neither object is owned, so both must outlive their use here. Scopes may nest, but each puts
 * back what it found, so they have to end in the reverse order of their creation.
 */
#include "game/data/RecordSaving.h"

#include <stdexcept>

IRecordSaver* RecordSaving::saver_ = nullptr;
const GameSettings* RecordSaving::settings_ = nullptr;

void RecordSaving::SetSaver(IRecordSaver* saver) {
    saver_ = saver;
}

void RecordSaving::SetSettings(const GameSettings* settings) {
    settings_ = settings;
}

IRecordSaver& RecordSaving::Saver() {
    if (saver_ == nullptr)
        throw std::logic_error("RecordSaving: a fresh record was made before a saver was set");
    return *saver_;
}

const GameSettings& RecordSaving::Settings() {
    if (settings_ == nullptr) {
        throw std::logic_error("RecordSaving: a fresh record needs the settings before they were set");
    }
    return *settings_;
}

RecordSaving::Scope::Scope(IRecordSaver& saver, const GameSettings& settings)
    : previousSaver_(saver_), previousSettings_(settings_) {
    saver_ = &saver;
    settings_ = &settings;
}

RecordSaving::Scope::~Scope() {
    saver_ = previousSaver_;
    settings_ = previousSettings_;
}
