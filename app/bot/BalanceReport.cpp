/*
 * Turns a run's record into one HTML string through stream output. The chart part derives a scale
 * from the samples and the run's length, hands it to the axes and plots purchases and balance with
 * that same scale, so ticks and data line up. Purchase names and the summary text pass through the
 * escaping helper before they reach the page. The page, the chart and the table are built in
 * separate streams, so the number format set for one does not leak into another.
 */
#include "app/bot/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/bot/PlayRecord.h"

namespace {
// The chart's drawing area inside its margins, in SVG units.
constexpr double kWidth = 880.0;
constexpr double kHeight = 320.0;
constexpr double kLeft = 70.0;
constexpr double kTop = 20.0;
constexpr double kBottom = 40.0;
constexpr int kTicks = 6;

// Works character by character on the input, so an ampersand it has just written is not escaped
// again. Single quotes pass through unchanged, and this page quotes its attributes with them: use
// the result between tags, not inside such an attribute.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A tick label: whole numbers without decimals.
std::string Label(double value) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    // The tolerance lets a tick summed from steps of 0.2 print as "1" even when the sum is a hair
    // off. One decimal is enough for ticks, since NiceStep returns no step below 0.2 for six
    // divisions.
    out.precision(std::abs(value - std::round(value)) < 1e-6 ? 0 : 1);
    out << value;
    return out.str();
}

// A round step for about `ticks` divisions of `range`: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int ticks) {
    // The floor of 1 on the range keeps the logarithm away from zero. A range of 180 with 6 ticks
    // gives raw 30 and power 10; 10 and 20 are too small, so the step is 50.
    const double raw = std::max(range, 1.0) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    // Reached when raw lies above 5 times the power: raw 70 has power 10, and the step becomes
    // 100.
    return 10.0 * power;
}

// Maps game seconds and money to SVG units. Both fields are divisors and must be above zero, which
// Chart ensures.
struct Scale {
    double seconds;
    double money;
    double X(double t) const { return kLeft + t / seconds * kWidth; }
    // SVG's y grows downwards, so money is subtracted from the bottom edge: 0 lands at 340 and the
    // full scale at 20.
    double Y(double m) const { return kTop + kHeight - m / money * kHeight; }
};

void Axes(std::ostringstream& svg, const Scale& s) {
    svg << "<line x1='" << kLeft << "' y1='" << kTop + kHeight << "' x2='" << kLeft + kWidth << "' y2='"
        << kTop + kHeight << "' stroke='#555'/>\n";
    svg << "<line x1='" << kLeft << "' y1='" << kTop << "' x2='" << kLeft << "' y2='" << kTop + kHeight
        << "' stroke='#555'/>\n";
    const double minuteStep = NiceStep(s.seconds / 60.0, kTicks);
    // Steps in minutes but compares in seconds; the small allowance keeps the last tick when
    // summed steps overshoot slightly. A run of 180 minutes gets ticks at 0, 50, 100 and 150.
    for (double m = 0.0; m * 60.0 <= s.seconds + 1e-6; m += minuteStep)
        svg << "<text x='" << s.X(m * 60.0) << "' y='" << kTop + kHeight + 18 << "' text-anchor='middle'>"
            << Label(m) << "</text>\n";
    svg << "<text x='" << kLeft + kWidth / 2 << "' y='" << kTop + kHeight + 36
        << "' text-anchor='middle'>game minutes</text>\n";
    svg << "<text x='14' y='" << kTop + kHeight / 2 << "' text-anchor='middle' transform='rotate(-90 14 "
        << kTop + kHeight / 2 << ")'>money</text>\n";
    const double moneyStep = NiceStep(s.money, kTicks);
    for (double v = 0.0; v <= s.money + 1e-6; v += moneyStep) {
        svg << "<line x1='" << kLeft << "' y1='" << s.Y(v) << "' x2='" << kLeft + kWidth << "' y2='" << s.Y(v)
            << "' stroke='#eee'/>\n";
        svg << "<text x='" << kLeft - 6 << "' y='" << s.Y(v) + 4 << "' text-anchor='end'>" << Label(v)
            << "</text>\n";
    }
}

std::string Chart(const PlayRecord& record) {
    const auto& samples = record.Samples();
    double top = 1.0;
    for (const PlayRecord::Sample& sample : samples) top = std::max(top, static_cast<double>(sample.money));
    // Lower bounds of 1 for time and money prevent a division by zero in a run that has barely
    // begun or has no money. The extra 5% leaves headroom: a peak of 1000 is drawn at y 35.2, not
    // on the top edge at 20.
    const Scale scale{std::max(static_cast<double>(record.Time()), 1.0), top * 1.05};
    std::ostringstream svg;
    svg.setf(std::ios::fixed);
    svg.precision(1);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << kLeft + kWidth + 20 << ' '
        << kTop + kHeight + kBottom + 10 << "' font-family='sans-serif' font-size='12'>\n";
    // SVG paints in document order, so the grid goes first, then the purchase lines, and the
    // balance curve ends up on top.
    Axes(svg, scale);
    // Each purchase: a dashed line at its time, and its name and price on hover.
    for (const PlayRecord::Purchase& p : record.Purchases())
        svg << "<g><title>" << GameClock(p.time) << ' ' << Escaped(p.name) << " (" << Label(p.price)
            << ")</title><line x1='" << scale.X(p.time) << "' y1='" << kTop << "' x2='" << scale.X(p.time)
            << "' y2='" << kTop + kHeight
            << "' stroke='#e8a33d' stroke-width='1' stroke-dasharray='3,3'/></g>\n";
    // A purchase left two samples with the same time, so the curve falls vertically there.
    svg << "<polyline fill='none' stroke='#b8322a' stroke-width='1.5' points='";
    for (const PlayRecord::Sample& sample : samples)
        svg << scale.X(sample.time) << ',' << scale.Y(sample.money) << ' ';
    svg << "'/>\n</svg>\n";
    return svg.str();
}

std::string Timeline(const PlayRecord& record) {
    std::ostringstream html;
    html.setf(std::ios::fixed);
    html.precision(0);
    html << "<table>\n<tr><th>#</th><th>game time</th><th>since the "
            "last</th><th>price</th><th>bought</th></tr>\n";
    // The first gap counts from the start of the game. Purchases at 65 s and 200 s show gaps of
    // 01:05 and 02:15, which relies on the record holding them in time order.
    float previous = 0.0f;
    int number = 0;
    for (const PlayRecord::Purchase& p : record.Purchases()) {
        html << "<tr><td>" << ++number << "</td><td>" << GameClock(p.time) << "</td><td>"
             << GameClock(p.time - previous) << "</td><td>" << p.price << "</td><td>" << Escaped(p.name)
             << "</td></tr>\n";
        previous = p.time;
    }
    html << "</table>\n";
    return html.str();
}
}  // namespace

std::string BalanceReportHtml(const PlayRecord& record, const RunFacts& facts) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang='en'>\n<head>\n<meta charset='utf-8'>\n"
         << "<title>Pizza Rider: autoplay balance report</title>\n<style>\n"
         << "body { font-family: sans-serif; margin: 2em; color: #222; }\n"
         << "table { border-collapse: collapse; }\n"
         << "td, th { padding: 2px 10px; border-bottom: 1px solid #ddd; text-align: left; }\n"
         << "pre { background: #f6f6f6; padding: 1em; }\n"
         << "svg { max-width: 100%; height: auto; }\n"
         << "</style>\n</head>\n<body>\n<h1>Autoplay balance report</h1>\n"
         << "<pre>" << Escaped(RunSummary(record, facts)) << "</pre>\n"
         << "<h2>Money over game time</h2>\n"
         << Chart(record) << "<h2>Purchases</h2>\n"
         << Timeline(record) << "</body>\n</html>\n";
    return html.str();
}
