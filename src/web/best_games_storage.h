// The best-games list in the page's localStorage: the desktop's text under one key, read and
// written by the same rules. An unreadable text is kept under a new key, never removed; storage
// refused or full is one line, and the game goes on.
#pragma once

#include "best_games.h"
#include "game_record.h"

#include <optional>
#include <string>
#include <vector>

namespace web {

inline constexpr char kBestGamesKey[] = "kuflomat.best-games";

struct KeptResult {
    kuflomat::BestGames list;
    std::optional<std::size_t> place;  // of this game, when kept
    std::string notice;                // one line for the player, empty when all went well
};

// Adds the game to the stored list; `nowSeconds` names a text set aside.
KeptResult keepInStorage(const kuflomat::GameResult& game, std::int64_t nowSeconds);
// The stored list as it is, an unreadable text set aside.
KeptResult readStorage(std::int64_t nowSeconds);

// "Najlepsze wyniki": the list's best, `thisGame` marked where it stands.
std::string bestGamesJson(const KeptResult& kept, const std::optional<kuflomat::GameResult>& thisGame);
// "Wykres": the days of the game.
std::string courseJson(const std::vector<kuflomat::DayRecord>& course);

// The end screen's figures: the result, the list's best with this game marked, the course.
std::string resultJson(const kuflomat::GameResult& game, const KeptResult& kept,
                       const std::vector<kuflomat::DayRecord>& course);

}  // namespace web
