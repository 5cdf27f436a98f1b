/*
 * Reads the kept best games and writes them as a table to standard output, with table and notice
 * both converted to the locale's encoding.
 */
#include "scores.h"

#include "best_games_file.h"
#include "best_games_text.h"

#include <cstdio>

namespace startup {

int printBestGames()
{
    BestGamesFile file;
    const BestGamesFile::Reading reading = file.read();
    if (!reading.notice.isEmpty())
        std::fprintf(stderr, "kuflomat: %s\n", reading.notice.toLocal8Bit().constData());
    std::fputs(best_games_text::terminalTable(reading.list).toLocal8Bit().constData(), stdout);
    return 0;
}

}  // namespace startup
