#include "game/core/DataManager.h"

#include <cerrno>
#include <utility>

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileError.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/PreferenceCheck.h"

namespace {
// What the player is told; the log line has the details.
std::string InWords(const FileError& error) {
    switch (error.ErrorNumber()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "the disk is full";
        case EROFS:
        case EACCES:
        case EPERM:
            return "the save folder is read-only";
        default:
            return "the save folder cannot be written";
    }
}
}  // namespace

void DataManager::Initialize() {
    folder_.RemoveLeftovers();
    const std::vector<PreferenceCheck::KeyProblem> problems = PreferenceCheck::Problems(preferences_);
    if (problems.empty()) return;
    std::vector<std::string> keys;
    std::string why;
    for (const PreferenceCheck::KeyProblem& problem : problems) {
        keys.push_back(problem.key);
        why += (why.empty() ? "" : "; ") + problem.problem;
    }
    preferences_.ResetKeys(keys, why);
}

void DataManager::LateUpdate() {
    WriteHeldBackPreferences(std::exchange(savedThisFrame_, false));
}

void DataManager::WriteHeldBackPreferences(bool now) {
    if (!preferences_.HasUnwrittenValues()) return;
    SavingPreferences([&] {
        if (now)
            preferences_.Flush();
        else
            preferences_.WriteIfDue();
    });
}

const std::optional<std::string>& DataManager::SaveProblem() const {
    return saveProblem_;
}

template <class Write>
void DataManager::SavingPreferences(const Write& write) {
    Saving(preferences_.File().native(), [&] {
        write();
        return !preferences_.HasUnwrittenValues();  // a value held back has not reached the file
    });
}

template <class Write>
void DataManager::Saving(std::string_view file, const Write& write) {
    try {
        if (!write()) return;
        if (const auto failed = failedFiles_.find(file); failed != failedFiles_.end()) {
            failedFiles_.erase(failed);
            saveProblem_ = failedFiles_.empty() ? std::nullopt : std::optional(failedFiles_.begin()->second);
        }
    } catch (const FileError& error) {
        const std::string problem = InWords(error);
        failedFiles_.insert_or_assign(std::string(file), problem);
        saveProblem_ = problem;
        if (saveFailureLogged_) return;
        saveFailureLogged_ = true;
        scene().GetLog().Write("Progress cannot be saved: " + problem + " (" + error.what() +
                               "). The game goes on; what changes from now on may be lost when it closes.");
    }
}

int DataManager::GetData(std::string_view key, int defaultValue) const {
    return preferences_.GetInt(key, defaultValue);
}

std::string DataManager::GetData(std::string_view key, std::string_view defaultValue) const {
    return preferences_.GetString(key, defaultValue);
}

float DataManager::GetData(std::string_view key, float defaultValue) const {
    return preferences_.GetFloat(key, defaultValue);
}

void DataManager::SetData(std::string_view key, int value) {
    SavingPreferences([&] { preferences_.SetInt(key, value); });
}

void DataManager::SetData(std::string_view key, std::string_view value) {
    SavingPreferences([&] { preferences_.SetString(key, value); });
}

void DataManager::SetData(std::string_view key, float value) {
    SavingPreferences([&] { preferences_.SetFloat(key, value); });
}

bool DataManager::CheckFileExists(const std::string& path) const {
    return folder_.Exists(FileNameOf(path));
}

std::string DataManager::CombinePath(std::string_view fileName) const {
    return folder_.Root().string() + std::string(fileName);
}

std::string DataManager::ReadFromJson(const std::string& path) const {
    return folder_.ReadAllText(FileNameOf(path));
}

void DataManager::WriteToJson(const std::string& path, std::string_view json) {
    WriteHeldBackPreferences(true);
    Saving(path, [&] {
        folder_.WriteAllText(FileNameOf(path), json);
        return true;
    });
    savedThisFrame_ = true;
}

void DataManager::DeleteAllData() {
    for (const std::string& name : folder_.List()) folder_.Delete(name);
}

void DataManager::KeepAside(const std::string& path, std::string_view reason) {
    const std::string what = "Save file " + path + " could not be used (" + std::string(reason) + "); ";
    try {
        const std::string keptAs = folder_.MoveAside(FileNameOf(path), "broken");
        scene().GetLog().Write(what + "kept as " + keptAs + ", starting from the default record.");
    } catch (const FileError& error) {
        // A folder that refuses the rename refuses the default record's write over the file too.
        scene().GetLog().Write(what + "it cannot be moved aside either (" + std::string(error.what()) +
                               "), starting from the default record.");
    }
}

std::string DataManager::FileNameOf(const std::string& path) const {
    const std::string root = folder_.Root().string();
    if (!path.starts_with(root) || path.size() <= root.size() || path[root.size()] != '/')
        throw FileError(path, "not a file of the data folder " + root);
    return path.substr(root.size());
}
