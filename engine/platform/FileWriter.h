#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileError.h"

// Carries out the game's file writes one after another, in the order they were asked for. On a
// thread of its own, so that the frame that asks never waits for the disk (a save's flushes take
// milliseconds); where the platform has no threads, at once on the thread that asks. A write
// that fails is reported, not thrown: the one who asked collects the outcomes.
class FileWriter {
  public:
    enum class Mode { Inline, Thread };
    // What this build can do: threads, unless it runs where there are none.
    static Mode PlatformMode();

    // Which of the game's stores a write was for, and the files of the data folder it
    // replaces, so that a failure reaches the right notice and a later success clears it.
    enum class Store { SaveFiles, Preferences };
    using Files = std::vector<std::string>;
    struct Outcome {
        Store store;
        Files files;
        std::optional<FileError> error;  // none when it was written
    };
    // One write; throws FileError when it cannot be done.
    using Job = std::function<void()>;

    explicit FileWriter(Mode mode = PlatformMode());
    // Finishes every write asked for, then stops the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    Mode GetMode() const { return mode_; }
    void Submit(Store store, Job job, Files files = {});
    // Returns once every write asked for so far is done.
    void Drain();
    // Replaces `outcomes` with what came of the writes done since the last call, in their order.
    void TakeOutcomes(std::vector<Outcome>& outcomes);

  private:
    struct Entry {
        Store store;
        Files files;
        Job job;
    };
    void Run(Entry& entry);
    void Work();

    const Mode mode_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Asked for and not yet taken by the thread; the thread swaps it with its own batch, so
    // both keep their capacity.
    std::vector<Entry> queue_;
    std::vector<Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once everything above exists
};
