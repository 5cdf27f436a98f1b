#include "best_games_storage.h"

#include "json.h"
#include "money.h"
#include "page_bridge.h"

#include <algorithm>
#include <ctime>

namespace web {
namespace {

// YYYYMMDD-HHMMSS in UTC, as the desktop names a file set aside.
std::string stamp(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Keeps an unreadable text under a key of its own; false when it cannot be kept, so that nothing
// may be written over it.
bool setAside(const std::string& text, const char* why, std::int64_t nowSeconds, KeptResult& kept)
{
    const std::string base = std::string(kBestGamesKey) + "." + why + "-" + stamp(nowSeconds);
    std::string key = base;
    std::string refusal;
    for (int n = 2; pageStorageGet(key, refusal); ++n)
        key = base + "-" + std::to_string(n);
    if (!pageStorageSet(key, text, refusal)) {
        kept.notice =
            "Zapisane wyniki są nieczytelne i nie dało się ich odłożyć (" + refusal + "); wyniki nie są zapisywane.";
        return false;
    }
    const std::string reason = std::string(why) == "newer"       ? "pochodzą z nowszej wersji gry"
                               : std::string(why) == "too-large" ? "były za duże (ponad 1 MB)"
                                                                 : "były uszkodzone";
    kept.notice = "Zapisane wyniki " + reason + ": odłożono je pod kluczem " + key + ", nowa lista zaczęta.";
    return true;
}

std::string money(float amount)
{
    return kuflomat::moneyText(amount, ".");
}

}  // namespace

KeptResult keepInStorage(const kuflomat::GameResult& game, std::int64_t nowSeconds)
{
    KeptResult kept;
    std::string refusal;
    const std::optional<std::string> stored = pageStorageGet(kBestGamesKey, refusal);
    if (!refusal.empty()) {
        kept.place = kept.list.add(game);
        kept.notice =
            "Wyniki nie są zapisywane: przeglądarka nie daje pamięci strony (" + refusal + "). Gra toczy się dalej.";
        return kept;
    }
    if (stored) {
        kuflomat::ParsedBestGames parsed = kuflomat::parseBestGames(*stored);
        const char* why = parsed.reading == kuflomat::ListReading::Newer      ? "newer"
                          : parsed.reading == kuflomat::ListReading::TooLarge ? "too-large"
                                                                              : "unreadable";
        if (parsed.reading == kuflomat::ListReading::Fine) {
            kept.list = std::move(parsed.list);
        } else if (!setAside(*stored, why, nowSeconds, kept)) {
            kept.place = kept.list.add(game);
            return kept;
        }
    }
    kept.place = kept.list.add(game);
    if (!pageStorageSet(kBestGamesKey, kuflomat::formatBestGames(kept.list), refusal)) {
        const std::string failed =
            "Nie udało się zapisać wyniku w pamięci strony (" + refusal + "). Gra toczy się dalej.";
        kept.notice = kept.notice.empty() ? failed : kept.notice + " " + failed;
    }
    return kept;
}

std::string resultJson(const kuflomat::GameResult& game, const KeptResult& kept,
                       const std::vector<kuflomat::DayRecord>& course)
{
    const auto gameJson = [](const kuflomat::GameResult& g) {
        return "{\"endedAt\":" + std::to_string(g.endedAt) +
               ",\"win\":" + (kuflomat::isWin(g.outcome) ? "true" : "false") +
               ",\"outcome\":" + jsonString(std::string(kuflomat::outcomeText(g.outcome))) +
               ",\"day\":" + std::to_string(g.day) + ",\"cash\":" + money(g.cash) +
               ",\"rivalCash\":" + money(g.rivalCash) + "}";
    };
    std::string out = "{\"game\":" + gameJson(game);
    out += ",\"place\":" + (kept.place ? std::to_string(*kept.place) : std::string("null"));
    out += ",\"notice\":" + jsonString(kept.notice);
    out += ",\"best\":[";
    const std::size_t shown = std::min(kept.list.games().size(), kuflomat::kBestGamesShown);
    for (std::size_t i = 0; i < shown; ++i)
        out += (i ? "," : "") + gameJson(kept.list.games()[i]);
    out += "],\"course\":[";
    for (std::size_t i = 0; i < course.size(); ++i) {
        const kuflomat::DayRecord& d = course[i];
        out += std::string(i ? "," : "") + "[" + std::to_string(d.day) + "," + money(d.cash) + "," +
               std::to_string(d.popularity) + "," + money(d.rivalCash) + "," + std::to_string(d.rivalPopularity) + "]";
    }
    return out + "]}";
}

}  // namespace web
