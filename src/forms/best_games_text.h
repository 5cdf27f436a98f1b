// The best games as the player reads them, in the window and in a terminal.
#pragma once

#include "best_games.h"

#include <QString>

#include <optional>

namespace best_games_text {

QString outcome(kuflomat::Outcome outcome);
// The local date and time of the end, to the minute.
QString endedAt(std::int64_t secondsSince1970);
// To the grosz, with the locale's separators, and "zł".
QString money(float amount);

// The list for a terminal: a heading line, then one line per shown game (the marked one flagged),
// or a line that there is none yet.
QString terminalTable(const kuflomat::BestGames& list, const std::optional<kuflomat::GameResult>& marked = {});

}  // namespace best_games_text
