#include "game/core/DataManager.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/FileError.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"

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
    preferences_.SetInt(key, value);
}

void DataManager::SetData(std::string_view key, std::string_view value) {
    preferences_.SetString(key, value);
}

void DataManager::SetData(std::string_view key, float value) {
    preferences_.SetFloat(key, value);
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
    folder_.WriteAllText(FileNameOf(path), json);
}

void DataManager::DeleteAllData() {
    for (const std::string& name : folder_.List()) folder_.Delete(name);
}

void DataManager::KeepAside(const std::string& path, std::string_view reason) {
    const std::string fileName = FileNameOf(path);
    const std::string keptAs = folder_.MoveAside(fileName, "broken");
    scene().GetLog().Write("Save file " + path + " could not be used (" + std::string(reason) +
                           "); kept as " + keptAs + ", starting from the default record.");
}

std::string DataManager::FileNameOf(const std::string& path) const {
    const std::string root = folder_.Root().string();
    if (!path.starts_with(root) || path.size() <= root.size() || path[root.size()] != '/')
        throw FileError(path, "not a file of the data folder " + root);
    return path.substr(root.size());
}
