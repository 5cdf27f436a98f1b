// What a screen reader is told beside what the windows show: the standing of both shops when the
// player asks, and once each, as they happen, the events a sighted player sees at a glance. The
// captions that change every few seconds stay silent: they would drown everything else.
#pragma once

#include "bindings.h"

#include <cstddef>
#include <string>

namespace kuflomat {
class Game;
}

namespace layout {

// "Kasa: 1000 zł, dzień 1, popularność 20%. Drabuł: kasa 0 zł, popularność 10%."
std::string standing(const kuflomat::Game& game);

// What a purchase came to, said once its handler has run: what was bought and the cash after.
// Empty for a binding that buys nothing, and when the handler showed a box (`boxesBefore` is the
// game's count of boxes before it ran): the box is read instead.
std::string purchaseNews(const kuflomat::Game& game, const Binding& binding, std::size_t boxesBefore);

// Said once when the tricks open: empty on every other change of the game.
class TricksNews {
public:
    std::string after(const kuflomat::Game& game);

private:
    bool open_ = false;
};

}  // namespace layout
