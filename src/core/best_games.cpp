/*
 * Keeps finished games in rank order and turns that list into text and back. Writer and reader
 * share the heading, the end word, the outcome table and the money format, so a change to one side
 * has to be matched on the other. Reading goes from the outside in: size, heading, version, the
 * count on the end line, then each game line through the field readers. The first failure gives up
 * the whole text and returns an empty list with the reason, so a caller never gets part of a list.
 */
#include "best_games.h"

#include "decimal.h"
#include "money.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kuflomat {
namespace {

constexpr std::string_view kHeading = "kuflomat-best-games ";
constexpr std::string_view kEnd = "end ";
constexpr std::string_view kSeparator = ".";

struct OutcomeNames {
    Outcome outcome;
    std::string_view word;
    std::string_view text;
};

// The words are part of the stored text: renaming one makes lists that hold it unreadable. An
// outcome without a row would be written as an empty word, which gameLine refuses.
constexpr std::array<OutcomeNames, 5> kOutcomes = {{
    {Outcome::WonVerdict, "won-verdict", "Wygrana: więcej kasy niż Drabuł"},
    {Outcome::WonBomb, "won-bomb", "Wygrana: bomba u Drabuła"},
    {Outcome::LostDebt, "lost-debt", "Przegrana: długi"},
    {Outcome::LostPolice, "lost-police", "Przegrana: policja"},
    {Outcome::LostVerdict, "lost-verdict", "Przegrana: Drabuł bogatszy"},
}};

// A whole number in its shortest form: digits only, no leading zero but for 0 itself.
template <class Integer>
std::optional<Integer> wholeNumber(std::string_view text, Integer least)
{
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    // This check also keeps out a minus sign, which from_chars would accept for a signed type.
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for Integer ends here through the error code, so it is refused and not
    // cut down.
    if (error != std::errc{} || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

// Money as the game writes it: the text must be exactly what the stored amount reads back as.
std::optional<float> moneyField(std::string_view text)
{
    const std::optional<Extended> value = convertDecimal(std::string(text), std::string(kSeparator));
    if (!value)
        return std::nullopt;
    const float stored = storeMoney(*value);
    if (moneyText(stored, kSeparator) != text)
        return std::nullopt;
    return stored;
}

std::optional<Outcome> outcomeField(std::string_view text)
{
    for (const OutcomeNames& names : kOutcomes)
        if (names.word == text)
            return names.outcome;
    return std::nullopt;
}

std::optional<GameResult> gameLine(std::string_view line)
{
    std::array<std::string_view, 5> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t space = line.find(' ');
        const bool last = i + 1 == fields.size();
        // Each of the first four fields needs a space after it and the fifth must have none, so a
        // line with four or six fields is refused.
        if (last != (space == std::string_view::npos))
            return std::nullopt;
        fields[i] = line.substr(0, space);
        line.remove_prefix(last ? line.size() : space + 1);
    }
    const auto endedAt = wholeNumber<std::int64_t>(fields[0], 0);
    const auto outcome = outcomeField(fields[1]);
    const auto day = wholeNumber<int>(fields[2], 1);
    const auto cash = moneyField(fields[3]);
    const auto rivalCash = moneyField(fields[4]);
    if (!endedAt || !outcome || !day || !cash || !rivalCash)
        return std::nullopt;
    return GameResult{*endedAt, *outcome, *day, *cash, *rivalCash};
}

ParsedBestGames unreadable(ListReading reading)
{
    return {reading, {}};
}

}  // namespace

// Returns false both ways for games equal in outcome class, cash and time; the binary search in
// add and the order check in parseBestGames rely on that. A win with less cash still ranks above a
// loss with more.
bool ranksAbove(const GameResult& a, const GameResult& b)
{
    if (isWin(a.outcome) != isWin(b.outcome))
        return isWin(a.outcome);
    if (a.cash != b.cash)
        return a.cash > b.cash;
    return a.endedAt < b.endedAt;
}

std::optional<std::size_t> BestGames::add(const GameResult& game)
{
    // After every game at least as good: a later equal game stands below the earlier one.
    const auto place = std::upper_bound(games_.begin(), games_.end(), game, ranksAbove);
    // Taken before the insertion, which may move the vector's storage and leave the iterator
    // invalid.
    const auto index = static_cast<std::size_t>(place - games_.begin());
    // With 1000 games kept, place 1000 is refused, while place 999 is accepted and pushes the
    // former last game out below.
    if (index >= kBestGamesKept)
        return std::nullopt;
    games_.insert(place, game);
    if (games_.size() > kBestGamesKept)
        games_.pop_back();
    return index;
}

std::string_view outcomeWord(Outcome outcome)
{
    for (const OutcomeNames& names : kOutcomes)
        if (names.outcome == outcome)
            return names.word;
    return {};
}

std::string_view outcomeText(Outcome outcome)
{
    for (const OutcomeNames& names : kOutcomes)
        if (names.outcome == outcome)
            return names.text;
    return {};
}

// An empty list still gives two lines, the heading and "end 0", which parseBestGames reads back as
// Fine.
std::string formatBestGames(const BestGames& list)
{
    std::string text;
    text += kHeading;
    text += std::to_string(kBestGamesVersion);
    text += '\n';
    for (const GameResult& game : list.games()) {
        text += std::to_string(game.endedAt);
        text += ' ';
        text += outcomeWord(game.outcome);
        text += ' ';
        text += std::to_string(game.day);
        text += ' ';
        text += moneyText(game.cash, kSeparator);
        text += ' ';
        text += moneyText(game.rivalCash, kSeparator);
        text += '\n';
    }
    text += kEnd;
    text += std::to_string(list.games().size());
    text += '\n';
    return text;
}

ParsedBestGames parseBestGames(std::string_view text)
{
    if (text.size() > kBestGamesLimit)
        return unreadable(ListReading::TooLarge);
    // A later version may change anything after its heading's line.
    const std::size_t headingEnd = text.find('\n');
    if (headingEnd == std::string_view::npos)
        return unreadable(ListReading::Damaged);
    const std::string_view heading = text.substr(0, headingEnd);
    if (!heading.starts_with(kHeading))
        return unreadable(ListReading::Damaged);
    const auto version = wholeNumber<int>(heading.substr(kHeading.size()), 1);
    if (!version)
        return unreadable(ListReading::Damaged);
    if (*version > kBestGamesVersion)
        return unreadable(ListReading::Newer);
    text.remove_prefix(headingEnd + 1);
    if (text.empty() || text.back() != '\n')
        return unreadable(ListReading::Damaged);
    // Without the final newline the split below yields no empty last piece, so the last line is
    // the end line.
    text.remove_suffix(1);

    // The games, then the end line.
    std::vector<std::string_view> lines;
    // Runs at least once, so there is a last line even when nothing is left of the text.
    while (true) {
        const std::size_t newline = text.find('\n');
        lines.push_back(text.substr(0, newline));
        if (newline == std::string_view::npos)
            break;
        text.remove_prefix(newline + 1);
    }
    const std::string_view last = lines.back();
    const auto count = last.starts_with(kEnd) ? wholeNumber<std::size_t>(last.substr(kEnd.size()), 0) : std::nullopt;
    // The end line is not a game: three games make four lines, and the last must say "end 3". This
    // catches lines lost or added in between.
    if (!count || *count != lines.size() - 1 || *count > kBestGamesKept)
        return unreadable(ListReading::Damaged);

    ParsedBestGames parsed{ListReading::Fine, {}};
    std::vector<GameResult> games;
    games.reserve(*count);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::optional<GameResult> game = gameLine(lines[i]);
        // Only a game strictly better than the one before it is out of place; equal neighbours
        // pass.
        if (!game || (!games.empty() && ranksAbove(*game, games.back())))
            return unreadable(ListReading::Damaged);
        games.push_back(*game);
    }
    // The order is already checked, so each add appends at the end and equal games keep their
    // order.
    for (const GameResult& game : games)
        parsed.list.add(game);
    return parsed;
}

}  // namespace kuflomat
