#pragma once
#include <string>

#include "app/bot/RunSummary.h"

class PlayRecord;

// A self-contained HTML page about one run: the facts of the summary, the balance over game
// time as an inline SVG chart with every purchase marked on it, and the purchase timeline with
// the gap since the one before. No scripts, fonts or anything else from outside the page.
std::string BalanceReportHtml(const PlayRecord& record, const RunFacts& facts);
