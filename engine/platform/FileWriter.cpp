/*
 * Runs write jobs one at a time, within Submit in inline mode, else on a worker thread. Submit
 * queues an entry and wakes Work, which swaps out the whole queue and runs it unlocked; Run
 * records each result until TakeOutcomes collects them.
 */
#include "engine/platform/FileWriter.h"

#include <utility>

FileWriter::Mode FileWriter::PlatformMode() {
#ifdef __EMSCRIPTEN__
    return Mode::Inline;
#else
    return Mode::Thread;
#endif
}

FileWriter::FileWriter(Mode mode) : mode_(mode) {
    if (mode_ == Mode::Thread) thread_ = std::thread([this] { Work(); });
}

FileWriter::~FileWriter() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FileWriter::Submit(Store store, Job job, Files files) {
    if (mode_ == Mode::Inline) {
        Entry entry{store, std::move(files), std::move(job)};
        Run(entry);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({store, std::move(files), std::move(job)});
    }
    wake_.notify_one();
}

void FileWriter::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the thread may still be running the batch it took.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void FileWriter::TakeOutcomes(std::vector<Outcome>& outcomes) {
    outcomes.clear();
    const std::lock_guard lock(mutex_);
    outcomes.swap(outcomes_);
}

// A job may throw nothing but FileError: anything else would leave the thread's function and end
// the program. Takes the mutex itself, so the caller must not hold it.
void FileWriter::Run(Entry& entry) {
    std::optional<FileError> error;
    try {
        entry.job();
    } catch (const FileError& failure) {
        error = failure;
    }
    const std::lock_guard lock(mutex_);
    outcomes_.push_back({entry.store, std::move(entry.files), std::move(error)});
}

void FileWriter::Work() {
    std::vector<Entry> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and everything asked for is written
        batch.swap(queue_);
        busy_ = true;
        lock.unlock();
        for (Entry& entry : batch) Run(entry);
        // Destroys the jobs and what they captured before Drain can return.
        batch.clear();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}
