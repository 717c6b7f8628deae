/*
 * Draws the progress line into a temporary file instead of a terminal, then reads the raw
 * characters back. Carriage returns count the redraws and newlines the finished lines. An interval
 * of one hour keeps the clock from ever allowing a second timed redraw during a test.
 */
#include "app/bot/ProgressLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/bot/PlayRecord.h"

namespace {

std::string Written(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    // The character stays an int until it is compared, so that EOF differs from every byte.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

TEST(ProgressLineTest, RedrawsOneLineInPlaceAtMostOncePerInterval) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    PlayRecord record(0.0f);
    {
        ProgressLine line(file, std::chrono::hours(1));
        for (int i = 0; i < 1000; ++i) {
            record.Observe(static_cast<float>(i), 1250.0f);
            line.Update(record, 12);
        }
        // Finish draws whatever the interval says, so the text shows the last observation: 999 s
        // is 16:39.
        line.Finish(record, 12);
    }
    const std::string text = Written(file);
    std::fclose(file);
    // The first update and the finish draw; the updates in between are too soon.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("game 16:39  money 1.2K  bought 0 (12 left)"), std::string::npos) << text;
}

TEST(ProgressLineTest, AGameLogLineGetsALineOfItsOwnAndTheProgressComesBack) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    PlayRecord record(0.0f);
    ProgressLine line(file, std::chrono::hours(1));
    line.Update(record, 3);
    line.Log("No object in pool with id : 2. Extending pool by 5.");
    line.Update(record, 3);
    const std::string text = Written(file);
    std::fclose(file);
    // The progress is wiped before the log line, which ends with its own newline.
    const auto log = text.find("\rNo object in pool with id : 2. Extending pool by 5.\n");
    ASSERT_NE(log, std::string::npos) << text;
    // The search starts at the log line, because the first update drew the same text before it.
    EXPECT_NE(text.find("\rgame 00:00", log), std::string::npos) << text;
}

}  // namespace
