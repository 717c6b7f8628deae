/*
 * Keeps a single status line on a stream. Update lets a redraw through to Draw only when the
 * interval has run out, Finish draws at once and ends the line, and Log clears drawn_ so that the
 * next Update draws without waiting.
 */
#include "app/bot/ProgressLine.h"

#include "app/bot/PlayRecord.h"
#include "game/util/Humanizer.h"

ProgressLine::ProgressLine(std::FILE* out, std::chrono::milliseconds interval)
    : out_(out), interval_(interval) {}

void ProgressLine::Update(const PlayRecord& record, std::size_t offersLeft) {
    const auto now = std::chrono::steady_clock::now();
    // With the default 250 ms, a call 100 ms after the last drawing stops here; before the first
    // drawing drawn_ is false and the interval does not count.
    if (drawn_ && now - lastDrawn_ < interval_) return;
    lastDrawn_ = now;
    Draw(record, offersLeft);
}

void ProgressLine::Finish(const PlayRecord& record, std::size_t offersLeft) {
    Draw(record, offersLeft);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void ProgressLine::Log(std::string_view line) {
    if (drawn_) std::fprintf(out_, "\r%*s\r", width_, "");
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(out_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(out_);
    drawn_ = false;
}

void ProgressLine::Draw(const PlayRecord& record, std::size_t offersLeft) {
    drawn_ = true;
    const std::string money = Extensions::Humanizer::Humanize(record.Money());
    // Trailing blanks wipe what a longer earlier line left behind.
    std::fprintf(out_, "\rgame %s  money %s  bought %zu (%zu left)  pizzas %d    ",
                 GameClock(record.Time()).c_str(), money.c_str(), record.Purchases().size(), offersLeft,
                 record.Deliveries());
    // Without a newline, a line-buffered stream would hold the text back.
    std::fflush(out_);
}
