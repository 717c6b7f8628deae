/*
 * Builds one made-up run by hand and checks the two ways of presenting it: the plain text summary
 * and the HTML page. Both read the same PlayRecord, so the expected figures can be worked out from
 * the values put in, and no game is played.
 */
#include "app/bot/BalanceReport.h"

#include <gtest/gtest.h>

#include "app/bot/PlayRecord.h"
#include "app/bot/RunSummary.h"

namespace {

// The money seen is 2 per second, ending at 600 after 300 s. The last argument of a purchase is
// the money left: at 61 s, 122 - 30 = 92, and at 190.5 s, 381 - 250 = 131.
PlayRecord ARun() {
    PlayRecord record(0.0f);
    for (float t = 0.0f; t <= 300.0f; t += 1.0f) record.Observe(t, t * 2.0f);
    record.NotePurchase(61.0f, "building 2 (Bungalow)", 30.0f, 92.0f);
    record.NotePurchase(190.5f, "a <tagged> & \"quoted\" name", 250.0f, 131.0f);
    record.NoteDeliveries(40, 55);
    record.NoteMissing({"the vendor"});
    return record;
}

TEST(BalanceReportTest, TheSummaryGivesTimesMoneyAndEveryPurchase) {
    const std::string text = RunSummary(ARun(), {3, 2.0, 7});
    EXPECT_NE(text.find("seed 3: 5.0 game minutes"), std::string::npos) << text;
    EXPECT_NE(text.find("town not finished: 7 things still for sale"), std::string::npos) << text;
    // The second delivery figure is the total, so the couriers' share is 55 - 40 = 15.
    EXPECT_NE(text.find("pizzas delivered: 55 (rider 40, couriers 15)"), std::string::npos) << text;
    // 600 at the end plus 280 spent.
    EXPECT_NE(text.find("earned 880, spent 280, left 600"), std::string::npos) << text;
    EXPECT_NE(text.find("01:01       30  building 2 (Bungalow)"), std::string::npos) << text;
    // Plain text keeps the name as it is; only the page escapes it.
    EXPECT_NE(text.find("03:10      250  a <tagged>"), std::string::npos) << text;
    EXPECT_NE(text.find("not in this game: the vendor"), std::string::npos) << text;
}

TEST(BalanceReportTest, TheReportIsOnePageWithAnInlineChartAndTheTimeline) {
    const std::string html = BalanceReportHtml(ARun(), {3, 2.0, 7});
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("<svg xmlns='http://www.w3.org/2000/svg'"), std::string::npos);
    EXPECT_NE(html.find("<polyline"), std::string::npos);
    // Nothing is fetched from elsewhere.
    for (const char* outside : {"<script", "<link", "src=", "@import", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    // Names are text, never markup.
    EXPECT_EQ(html.find("<tagged>"), std::string::npos);
    EXPECT_NE(html.find("a &lt;tagged&gt; &amp; &quot;quoted&quot; name"), std::string::npos);
    // The second purchase came 02:09 after the first.
    EXPECT_NE(html.find("<td>2</td><td>03:10</td><td>02:09</td><td>250</td>"), std::string::npos) << html;
}

// Seconds are cut, not rounded, and minutes run on without an hours field: 4502 = 75 * 60 + 2.
TEST(BalanceReportTest, GameClockCountsMinutesPastTheHour) {
    EXPECT_EQ(GameClock(0.0f), "00:00");
    EXPECT_EQ(GameClock(59.99f), "00:59");
    EXPECT_EQ(GameClock(4502.0f), "75:02");
}

}  // namespace
