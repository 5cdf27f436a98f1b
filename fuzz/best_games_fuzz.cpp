// The best-games text from anywhere (a damaged file, another program's): reading never fails
// otherwise than by saying so, and a text read as fine is exactly the text the game would write
// for that list, so nothing the game keeps can be told apart from what it wrote.
#include "best_games.h"
#include "check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kuflomat::ParsedBestGames parsed = kuflomat::parseBestGames(text);
    if (parsed.reading != kuflomat::ListReading::Fine) {
        require(parsed.list.games().empty(), "an unreadable text gives no games");
        return 0;
    }
    require(kuflomat::formatBestGames(parsed.list) == text, "a fine text is the one the game writes");
    const auto& games = parsed.list.games();
    require(games.size() <= kuflomat::kBestGamesKept, "no more games than the list keeps");
    for (std::size_t i = 1; i < games.size(); ++i)
        require(!kuflomat::ranksAbove(games[i], games[i - 1]), "the games in their rank");
    return 0;
}
