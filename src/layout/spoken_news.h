// What a screen reader is told beside what the windows show: the standing of both shops when the
// player asks, and once each, as they happen, the events a sighted player sees at a glance. The
// captions that change every few seconds stay silent: they would drown everything else.
#pragma once

#include "bindings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kuflomat {
class Game;
}

namespace layout {

// A design text in the player's language (the program's catalogue, or the page's); the sentences
// below are put together from their translated wording, so every language orders them its own way.
using Translate = std::string (*)(std::string_view);

// The design's own Polish, for a caller without a catalogue.
std::string untranslated(std::string_view text);

// The sentences' wording: %1, %2... stand for what the game fills in (the money as the windows
// write it, with the locale's decimal separator).
inline constexpr std::string_view kStandingSaid =
    "Kasa: %1 zł, dzień %2, popularność %3%. Drabuł: kasa %4 zł, popularność %5%.";
inline constexpr std::string_view kPurchaseSaid = "Zrobione: %1. Kasa: %2 zł.";
inline constexpr std::string_view kTricksOpenSaid = "Od dziś możesz używać sztuczek: przycisk Sztuczki jest dostępny.";

// "Kasa: 1000 zł, dzień 1, popularność 20%. Drabuł: kasa 0 zł, popularność 10%."
std::string standing(const kuflomat::Game& game, Translate translate = untranslated);

// What a purchase came to, said once its handler has run: what was bought and the cash after.
// Empty for a binding that buys nothing, and when the handler showed a box (`boxesBefore` is the
// game's count of boxes before it ran): the box is read instead.
std::string purchaseNews(const kuflomat::Game& game, const Binding& binding, std::size_t boxesBefore,
                         Translate translate = untranslated);

// Said once when the tricks open: empty on every other change of the game.
class TricksNews {
public:
    std::string after(const kuflomat::Game& game, Translate translate = untranslated);

private:
    bool open_ = false;
};

}  // namespace layout
