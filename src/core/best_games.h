// The list of the best games: its ranking and its text, the same for every front end. The text is
// documented in doc/best-games-format.md; the front ends only store it.
#pragma once

#include "game_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuflomat {

// The version this game writes; a text of a later one is not read.
inline constexpr int kBestGamesVersion = 1;
// A text longer than this is no list of this game's.
inline constexpr std::size_t kBestGamesLimit = 1 << 20;
// How many the windows show.
inline constexpr std::size_t kBestGamesShown = 10;
// How many the list keeps, the worst leaving first: far below kBestGamesLimit.
inline constexpr std::size_t kBestGamesKept = 1000;

// Wins before losses, then more cash first; of equal games the earlier one stays ahead.
bool ranksAbove(const GameResult& a, const GameResult& b);

class BestGames {
public:
    // Best first.
    const std::vector<GameResult>& games() const { return games_; }

    // Puts the game in its place and returns that place (0 is the best), or nothing when it falls
    // beyond the kept games.
    std::optional<std::size_t> add(const GameResult& game);

private:
    std::vector<GameResult> games_;
};

enum class ListReading {
    Fine,
    Damaged,   // cut short, not this format, or any line out of place
    Newer,     // a later version's list
    TooLarge,  // over kBestGamesLimit
};

struct ParsedBestGames {
    ListReading reading;
    BestGames list;  // empty unless Fine
};

// Reads a whole text strictly: every line in its canonical form, the count at the end matching,
// the games in their rank.
ParsedBestGames parseBestGames(std::string_view text);
std::string formatBestGames(const BestGames& list);

// The outcome's word in the text ("won-verdict", ...).
std::string_view outcomeWord(Outcome outcome);
// How the game ended, for the player: "Wygrana: bomba u Drabuła", ...
std::string_view outcomeText(Outcome outcome);

}  // namespace kuflomat
