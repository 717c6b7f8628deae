/*
 * Writes the record and facts of a run as text through one string stream, whose number format is
 * switched on the way: one decimal for the times, none for the money.
 */
#include "app/bot/RunSummary.h"

#include <sstream>

#include "app/bot/PlayRecord.h"

std::string RunSummary(const PlayRecord& record, const RunFacts& facts) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    const double minutes = record.Time() / 60.0;
    out << "autoplay, seed " << facts.seed << ": " << minutes << " game minutes in " << facts.wallSeconds
        << " s of wall time";
    // A run too short to measure would divide by zero. The cast drops the fraction: 3600 game
    // seconds in 7 s give 514x.
    if (facts.wallSeconds > 0.0)
        out << " (" << static_cast<long>(record.Time() / facts.wallSeconds) << "x real time)";
    out << '\n';
    if (record.Finished())
        out << "town finished at " << GameClock(record.FinishTime()) << ": everything is bought\n";
    else
        out << "town not finished: " << facts.offersLeft << " things still for sale\n";
    // Fixed notation stays on, so from here 12.6 prints as 13.
    out.precision(0);
    out << "pizzas delivered: " << record.Deliveries() << " (rider " << record.RiderDeliveries()
        << ", couriers " << record.Deliveries() - record.RiderDeliveries() << ")\n";
    out << "money: earned " << record.Earned() << ", spent " << record.Spent() << ", left " << record.Money()
        << '\n';
    out << "purchases: " << record.Purchases().size() << '\n';
    for (const PlayRecord::Purchase& p : record.Purchases()) {
        out << "  " << GameClock(p.time) << "  ";
        // A width holds for the next output only, so it is set again for each price.
        out.width(7);
        out << p.price << "  " << p.name << '\n';
    }
    for (const std::string& missing : record.Missing()) out << "not in this game: " << missing << '\n';
    return out.str();
}
