// What each control of the eight windows does in the game, and what each shows of it: the one
// list from which the desktop windows, the page and the scenario runner bind their controls.
// Standard C++, like the designs beside it; the names are the designs' names.
#pragma once

#include "game.h"

#include <span>
#include <string>
#include <string_view>

namespace layout {

// The player's events a control answers.
enum class Event {
    Click,   // a button, a clickable label or a menu entry
    Change,  // a field's text
    Check,   // a check box
    Slide,   // a track bar's position
    Close,   // the window's close box (the control's name is empty)
};

// What came with the event: a check box's state (1 or 0) or a track bar's position in `value`,
// a field's text in `text`.
struct Input {
    int value = 0;
    const std::string* text = nullptr;
};

// What a menu entry does to the sitting rather than to the game's rules: each front end does it
// its own way (its timers, its windows).
enum class Sitting {
    None,
    NewGame,   // asks, then replaces the game by a fresh one
    Pause,     // holds every timer of the game still, or lets them go on
    Messages,  // the list of every box the game has shown
    Standing,  // has a screen reader say the standing of both shops
};

struct Binding {
    std::string_view window;   // the design's window name, e.g. "ReklamaForm"
    std::string_view control;  // a control's or menu entry's design name
    Event event = Event::Click;
    // The game's handler, given `argument` (the number of a campaign, a trick or a price field)
    // and the input; nullptr: none.
    void (*run)(kuflomat::Game& game, int argument, const Input& input) = nullptr;
    int argument = 0;
    std::string_view opens{};  // the dialog it then shows modally, if any
    // A window of the front end's own that it then shows, beside the game: "Wykres" (the course
    // of the game) or "NajlepszeWyniki" (the best games).
    std::string_view shows{};
    bool closes = false;  // it then closes its own dialog (an OK, or only a close)
    Sitting sitting = Sitting::None;
};

// The properties a control shows of the game's state.
enum class Property {
    Text,      // a caption's or field's text
    Progress,  // a gauge's position, 0..100
    Position,  // a track bar's position
    Checked,
    Enabled,
    Visible,
};

struct Shown {
    std::string_view window;
    std::string_view control;
    Property property = Property::Text;
    int argument = 0;  // the price field's number
    // The one that fits the property: text for Text, number for Progress and Position, flag else.
    const std::string& (*text)(const kuflomat::Game& game, int argument) = nullptr;
    int (*number)(const kuflomat::Game& game, int argument) = nullptr;
    bool (*flag)(const kuflomat::Game& game, int argument) = nullptr;
};

// Every binding, the windows in the designs' order.
std::span<const Binding> bindings();
// The binding of that control and event, or nullptr.
const Binding* bindingOf(std::string_view window, std::string_view control, Event event);

// Every shown value, grouped by window in the designs' order, and by control within a window.
std::span<const Shown> shownValues();

}  // namespace layout
