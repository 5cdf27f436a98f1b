/*
 * Loads, extends and saves the list of best games held in the page's storage, and turns games,
 * list and day records into JSON text. keepInStorage and readStorage both go through loadStorage,
 * which fills one KeptResult with the list and, on trouble, a notice for the player. Its return
 * value decides whether the main key may be written, and only keepInStorage writes it. The JSON
 * functions touch no storage; they take the KeptResult that either of the two returned.
 */
#include "best_games_storage.h"

#include "json.h"
#include "money.h"
#include "page_bridge.h"

#include <algorithm>
#include <ctime>
#include <string_view>

namespace web {
namespace {

// YYYYMMDD-HHMMSS in UTC, as the desktop names a file set aside.
std::string stamp(std::int64_t seconds)
{
    // UTC keeps the name independent of the visitor's time zone; 0 seconds gives 19700101-000000.
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A notice's wording in the visitor's language, with "%1" standing for what the game fills in.
std::string filled(std::string wording, const std::string& what)
{
    // Only the first "%1" is replaced, and a wording without one comes back unchanged.
    if (const std::size_t at = wording.find("%1"); at != std::string::npos)
        wording.replace(at, 2, what);
    return wording;
}

// Keeps an unreadable text under a key of its own; false when it cannot be kept, so that nothing
// may be written over it.
bool setAside(const std::string& text, const char* why, std::int64_t nowSeconds, KeptResult& kept)
{
    const std::string base = std::string(kBestGamesKey) + "." + why + "-" + stamp(nowSeconds);
    std::string key = base;
    std::string refusal;
    // Looks for a key that holds nothing, so that an earlier text set aside in the same second is
    // not overwritten: the base name first, then base-2, base-3 and so on.
    for (int n = 2; pageStorageGet(key, refusal); ++n)
        key = base + "-" + std::to_string(n);
    // This is a copy: the main key keeps its text until keepInStorage writes the new list there.
    if (!pageStorageSet(key, text, refusal)) {
        kept.notice = filled(
            pageTranslated("Zapisane wyniki są nieczytelne i nie dało się ich odłożyć (%1); wyniki nie są zapisywane."),
            refusal);
        return false;
    }
    // The view makes == compare characters; on the bare pointer it would compare addresses. The
    // words must match those loadStorage passes, since any other gets the wording for a damaged
    // list.
    const std::string_view wording =
        std::string_view(why) == "newer"
            ? N_("Zapisane wyniki pochodzą z nowszej wersji gry: odłożono je pod kluczem %1, nowa lista zaczęta.")
        : std::string_view(why) == "too-large"
            ? N_("Zapisane wyniki były za duże (ponad 1 MB): odłożono je pod kluczem %1, nowa lista zaczęta.")
            : N_("Zapisane wyniki były uszkodzone: odłożono je pod kluczem %1, nowa lista zaczęta.");
    kept.notice = filled(pageTranslated(wording), key);
    return true;
}

std::string money(float amount)
{
    return kuflomat::moneyText(amount, ".");
}

}  // namespace

namespace {

// Reads the stored list into `kept`; false when it can be neither read nor set aside, so that
// nothing may be written over it.
bool loadStorage(std::int64_t nowSeconds, KeptResult& kept, bool& refused)
{
    std::string refusal;
    const std::optional<std::string> stored = pageStorageGet(kBestGamesKey, refusal);
    // An absent key and a refusing storage both yield no text; only the filled refusal tells them
    // apart.
    refused = !refusal.empty();
    if (refused) {
        kept.notice = filled(
            pageTranslated("Wyniki nie są zapisywane: przeglądarka nie daje pamięci strony (%1). Gra toczy się dalej."),
            refusal);
        return false;
    }
    // Nothing stored yet counts as success: the list stays empty and may be written.
    if (!stored)
        return true;
    kuflomat::ParsedBestGames parsed = kuflomat::parseBestGames(*stored);
    switch (parsed.reading) {
    case kuflomat::ListReading::Fine:
        kept.list = std::move(parsed.list);
        return true;
    case kuflomat::ListReading::Newer:
        return setAside(*stored, "newer", nowSeconds, kept);
    case kuflomat::ListReading::TooLarge:
        return setAside(*stored, "too-large", nowSeconds, kept);
    case kuflomat::ListReading::Damaged:
        break;
    }
    return setAside(*stored, "unreadable", nowSeconds, kept);
}

std::string gameJson(const kuflomat::GameResult& g)
{
    return "{\"endedAt\":" + std::to_string(g.endedAt) + ",\"win\":" + (kuflomat::isWin(g.outcome) ? "true" : "false") +
           ",\"outcome\":" + jsonString(std::string(kuflomat::outcomeText(g.outcome))) +
           ",\"day\":" + std::to_string(g.day) + ",\"cash\":" + money(g.cash) + ",\"rivalCash\":" + money(g.rivalCash) +
           "}";
}

std::string bestJson(const kuflomat::BestGames& list)
{
    std::string out = "[";
    const std::size_t shown = std::min(list.games().size(), kuflomat::kBestGamesShown);
    for (std::size_t i = 0; i < shown; ++i)
        out += (i ? "," : "") + gameJson(list.games()[i]);
    return out + "]";
}

}  // namespace

KeptResult keepInStorage(const kuflomat::GameResult& game, std::int64_t nowSeconds)
{
    KeptResult kept;
    bool refused = false;
    const bool loaded = loadStorage(nowSeconds, kept, refused);
    // Added even when loading failed, so the end screen can still show this game in a list that
    // lasts only for this result.
    kept.place = kept.list.add(game);
    std::string refusal;
    // The order matters: when loaded is false the write is never tried, which protects a text that
    // could not be set aside.
    if (loaded && !pageStorageSet(kBestGamesKey, kuflomat::formatBestGames(kept.list), refusal)) {
        const std::string failed =
            filled(pageTranslated("Nie udało się zapisać wyniku w pamięci strony (%1). Gra toczy się dalej."), refusal);
        // The notice may already say that an old text was set aside; both messages are kept.
        kept.notice = kept.notice.empty() ? failed : kept.notice + " " + failed;
    }
    return kept;
}

KeptResult readStorage(std::int64_t nowSeconds)
{
    KeptResult kept;
    bool refused = false;
    // The result can be ignored, as nothing is written to the main key here and the notice already
    // carries any trouble.
    loadStorage(nowSeconds, kept, refused);
    return kept;
}

std::string bestGamesJson(const KeptResult& kept, const std::optional<kuflomat::GameResult>& thisGame)
{
    std::optional<std::size_t> place = kept.place;
    if (thisGame) {
        const std::vector<kuflomat::GameResult>& games = kept.list.games();
        // A list from readStorage carries no place, so the game is looked up by equality. The
        // index counts from 0, and the first of several equal games wins.
        if (const auto found = std::find(games.begin(), games.end(), *thisGame); found != games.end())
            place = static_cast<std::size_t>(found - games.begin());
    }
    return "{\"thisGame\":" + std::string(thisGame ? "true" : "false") +
           ",\"place\":" + (place && thisGame ? std::to_string(*place) : std::string("null")) +
           ",\"notice\":" + jsonString(kept.notice) + ",\"best\":" + bestJson(kept.list) + "}";
}

std::string courseJson(const std::vector<kuflomat::DayRecord>& course)
{
    std::string out = "[";
    for (std::size_t i = 0; i < course.size(); ++i) {
        const kuflomat::DayRecord& d = course[i];
        // Each day is an array read by position, so the order of the five values is part of the
        // format. The std::string is needed because two character pointers cannot be added.
        out += std::string(i ? "," : "") + "[" + std::to_string(d.day) + "," + money(d.cash) + "," +
               std::to_string(d.popularity) + "," + money(d.rivalCash) + "," + std::to_string(d.rivalPopularity) + "]";
    }
    return out + "]";
}

std::string resultJson(const kuflomat::GameResult& game, const KeptResult& kept,
                       const std::vector<kuflomat::DayRecord>& course)
{
    std::string out = "{\"game\":" + gameJson(game);
    // The place counts through the whole list, while "best" is cut at kBestGamesShown, so it need
    // not be an index into "best".
    out += ",\"place\":" + (kept.place ? std::to_string(*kept.place) : std::string("null"));
    out += ",\"notice\":" + jsonString(kept.notice);
    out += ",\"best\":" + bestJson(kept.list);
    out += ",\"course\":" + courseJson(course);
    return out + "}";
}

}  // namespace web
