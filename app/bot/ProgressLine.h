#pragma once
#include <chrono>
#include <cstdio>
#include <string_view>

class PlayRecord;

// One line on a terminal that shows how a run goes (game time, balance, purchases, pizzas),
// redrawn in place with '\r' at most every `interval` of wall time, so a fast run spends its
// time playing rather than printing.
class ProgressLine {
  public:
    explicit ProgressLine(std::FILE* out,
                          std::chrono::milliseconds interval = std::chrono::milliseconds(250));

    // Redraws the line if the interval has passed since the last drawing.
    void Update(const PlayRecord& record, std::size_t offersLeft);
    // Draws the last state and ends the line.
    void Finish(const PlayRecord& record, std::size_t offersLeft);
    // A log line of the game: on a line of its own, never glued to the progress; the progress
    // is drawn again at the next update.
    void Log(std::string_view line);

  private:
    void Draw(const PlayRecord& record, std::size_t offersLeft);

    std::FILE* out_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point lastDrawn_;
    bool drawn_ = false;  // since the last log line
    int width_ = 0;       // of the line as last drawn
};
