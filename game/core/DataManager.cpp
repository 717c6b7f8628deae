/*
 * Carries the game's saves and preferences to disk through one file writer and turns failures into
 * a single notice for the player. Preferences held back by their store are pushed out ahead of a
 * save file, and again at the end of a frame that saved. During a purchase, save files are
 * collected instead of submitted, then written through the journal together with the preference
 * text. Outcomes come back later: CollectOutcomes picks them up and Note keeps the list of files
 * still failing.
 */
#include "game/core/DataManager.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileAccess.h"
#include "engine/platform/FileError.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/PreferenceCheck.h"

namespace {
// What the player is told; the log line has the details.
std::string InWords(const FileError& error) {
    // Several error numbers share one phrase, and an error with any other number gets the general
    // one.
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

DataManager::DataManager(DataFolder& folder, PreferenceStore& preferences, FileWriter& writer,
                         const ::GameSettings& gameSettings)
    : Component(Ticks::Late),
      folder_(folder),
      preferences_(preferences),
      writer_(writer),
      gameSettings_(gameSettings),
      journal_(folder.Beside(WriteJournal::kFileSuffix)),
      preferenceFile_(preferences.File().native()) {}

void DataManager::Initialize() {
    // Runs before the preference check, which may itself rewrite the preference file.
    folder_.RemoveLeftovers();
    const std::vector<PreferenceCheck::KeyProblem> problems = PreferenceCheck::Problems(preferences_);
    if (problems.empty()) return;
    // The bad keys are gathered first so that one ResetKeys call covers them all, with the reasons
    // joined by semicolons.
    std::vector<std::string> keys;
    std::string why;
    for (const PreferenceCheck::KeyProblem& problem : problems) {
        keys.push_back(problem.key);
        why += (why.empty() ? "" : "; ") + problem.problem;
    }
    preferences_.ResetKeys(keys, why);
}

void DataManager::LateUpdate() {
    // Reads and clears the flag in one step. A frame that saved forces the write; any other frame
    // writes only when the store's delay is up.
    WriteHeldBackPreferences(std::exchange(savedThisFrame_, false));
    CollectOutcomes();
}

void DataManager::FlushAll() {
    // Held-back values are handed over before the drain so that the wait covers them too, and the
    // outcomes are collected after it so that the last failures are noted.
    WriteHeldBackPreferences(true);
    writer_.Drain();
    CollectOutcomes();
}

void DataManager::BeginPurchase() {
    // The throw leaves Purchase's constructor, so the inner guard's destructor never runs and the
    // outer purchase stays open.
    if (purchase_) throw std::logic_error("DataManager: a purchase began inside another");
    purchase_ = OpenPurchase{preferences_.OpenGroup(), {}};
}

void DataManager::EndPurchase() {
    // The group closes before anything else, so later preference changes are not part of this
    // purchase.
    preferences_.CloseGroup();
    OpenPurchase purchase = std::move(*purchase_);
    // Cleared before the submit, so that a later WriteToJson goes to the writer by itself again.
    purchase_.reset();
    if (purchase.saveFiles.empty()) {
        // Nothing to save with it: its preference changes are written as any others.
        preferences_.Settle(purchase.preferenceGroup, true);
        return;
    }
    // The names that go with the job's outcome. The preference file is among them, so a failed
    // purchase puts it on the notice along with the save files.
    FileWriter::Files files;
    for (const WriteJournal::File& file : purchase.saveFiles) files.push_back(file.path.native());
    files.push_back(preferenceFile_);
    // By value but for the store, which waits for the writer before it goes.
    writer_.Submit(
        Store::SaveFiles,
        [&preferences = preferences_, root = folder_.Root(), journal = journal_, onStep = onPurchaseStep_,
         purchase = std::move(purchase)]() mutable {
            // The preference text is taken when the job runs, not when it is submitted, and goes
            // last in the list. Changing the captured list is why the lambda is mutable.
            purchase.saveFiles.push_back({preferences.File(), preferences.GroupText(purchase.preferenceGroup),
                                          AtomicFile::Durability::SurvivesCrash});
            FileAccess::EnsureFolder(root);
            const WriteJournal::Result result = journal.Write(purchase.saveFiles, onStep);
            // The record on disk: the balance that paid for it is written with it, or by the journal.
            preferences.Settle(purchase.preferenceGroup, result.placed > 0);
            // If an error comes with nothing placed, the group is settled as not written and
            // Recover is skipped; the error still goes to the writer.
            if (!result.error) return;
            // Finished now, or set aside: a journal left for the next start would bring back this
            // balance over the coins written after it.
            if (result.placed > 0) journal.Recover();
            throw *result.error;
        },
        std::move(files));
    // Where the writer has no thread the job may already have run, so its outcome can be noted at
    // once.
    CollectOutcomes();
}

void DataManager::WriteHeldBackPreferences(bool now) {
    if (!preferences_.HasUnwrittenValues()) return;
    Saving({&preferenceFile_, 1}, [&] {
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
void DataManager::Saving(std::span<const std::string> files, const Write& write) {
    // Only FileError is absorbed; any other exception goes on to the caller. A normal return notes
    // no success, because the write may only have been queued: its outcome decides.
    try {
        write();
    } catch (const FileError& error) {
        Note(files, &error);
    }
    CollectOutcomes();
}

void DataManager::CollectOutcomes() {
    writer_.TakeOutcomes(outcomes_);
    for (const FileWriter::Outcome& outcome : outcomes_) {
        // Preference outcomes are filed under the one preference file, whatever list they carry;
        // save file outcomes use their own.
        const std::span<const std::string> files =
            outcome.store == Store::Preferences ? std::span(&preferenceFile_, 1) : std::span(outcome.files);
        Note(files, outcome.error ? &*outcome.error : nullptr);
    }
}

void DataManager::Note(std::span<const std::string> files, const FileError* error) {
    if (!error) {
        // If files A and B both failed and A is then written, B keeps the notice up; it clears
        // once B is written too.
        for (const std::string& file : files)
            if (const auto failed = failedFiles_.find(file); failed != failedFiles_.end())
                failedFiles_.erase(failed);
        if (failedFiles_.empty())
            saveProblem_.reset();
        else if (!saveProblem_)
            saveProblem_ = failedFiles_.begin()->second;
        return;
    }
    const std::string problem = InWords(*error);
    // A file that fails again for another reason keeps only the newest words.
    for (const std::string& file : files) failedFiles_.insert_or_assign(file, problem);
    saveProblem_ = problem;
    // The flag is not lowered again, so later failures change the player's notice but add no log
    // line.
    if (saveFailureLogged_) return;
    saveFailureLogged_ = true;
    scene().GetLog().Write("Progress cannot be saved: " + problem + " (" + error->what() +
                           "). The game goes on; what changes from now on may be lost when it closes.");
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
    // Going through Saving puts a failure the store throws on the notice instead of in the
    // caller's hands. The other two overloads do the same.
    Saving({&preferenceFile_, 1}, [&] { preferences_.SetInt(key, value); });
}

void DataManager::SetData(std::string_view key, std::string_view value) {
    Saving({&preferenceFile_, 1}, [&] { preferences_.SetString(key, value); });
}

void DataManager::SetData(std::string_view key, float value) {
    Saving({&preferenceFile_, 1}, [&] { preferences_.SetFloat(key, value); });
}

bool DataManager::CheckFileExists(const std::string& path) const {
    return folder_.Exists(FileNameOf(path));
}

std::string DataManager::CombinePath(std::string_view fileName) const {
    // No separator is added, so the name must bring its own leading slash. FileNameOf undoes this.
    return folder_.Root().string() + std::string(fileName);
}

std::string DataManager::ReadFromJson(const std::string& path) const {
    return folder_.ReadAllText(FileNameOf(path));
}

void DataManager::WriteToJson(const std::string& path, std::string_view json) {
    WriteHeldBackPreferences(true);
    // Makes LateUpdate write out preferences that change after this save but within the same
    // frame.
    savedThisFrame_ = true;
    Saving({&path, 1}, [&] {
        // A path outside the data folder throws here, inside Saving, so it ends up as a noted
        // failure.
        WriteJournal::File file{folder_.PathOf(FileNameOf(path)), std::string(json)};
        if (purchase_) {
            // Held in call order until EndPurchase; nothing is submitted yet.
            purchase_->saveFiles.push_back(std::move(file));
            return;
        }
        // Copied out before the file is moved into the job below.
        FileWriter::Files files{file.path.native()};
        writer_.Submit(
            Store::SaveFiles,
            [root = folder_.Root(), file = std::move(file)] {
                FileAccess::EnsureFolder(root);
                AtomicFile::Write(file.path, file.text, file.durability);
            },
            std::move(files));
    });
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
    // With the root "/saves", the path "/saves/PlayerData.json" gives "/PlayerData.json", slash
    // included. "/saves2/a.json" also starts with the root, but the next character is not a slash,
    // so it is refused. The length test comes before the index so that the root alone is not read
    // past its end.
    const std::string root = folder_.Root().string();
    if (!path.starts_with(root) || path.size() <= root.size() || path[root.size()] != '/')
        throw FileError(path, "not a file of the data folder " + root);
    return path.substr(root.size());
}
