// The state a script may put directly, and every value it may check.
#include "names.h"

#include "assortment.h"
#include "money.h"
#include "money_set_up.h"
#include "named_table.h"

#include "bindings.h"

namespace scenario {
namespace {

using kuflomat::Game;

// The one wording of a yes/no value: flag and shown both answer through it, so the host's flags
// and the controls' properties read alike.
std::string yesNo(bool value)
{
    return value ? "yes" : "no";
}

// Counters that grow by one step at a time: a thousand million steps are out of any game's reach
// (127 years of day ticks) and as far again from overflowing.
constexpr std::int64_t kCounterReach = 1'000'000'000;

// Two member pointers reach the field, first the part of the game, then the member in it, so one
// template serves every state struct. The bounds only travel beside the setter, which does not
// check them: a value must lie within them before it is called. The highest used here,
// 1,000,000,000, still fits an int.
template <class Part>
SettableValue integerOf(Part Game::*part, int Part::*field, std::int64_t min, std::int64_t max)
{
    // With &Game::main and &MainWindowState::day this writes g.main.day. The cast drops any
    // fraction, so 2.7 would be stored as 2.
    return {ValueKind::Integer,
            [part, field](Game& g, kuflomat::Extended v) { (g.*part).*field = static_cast<int>(v.toDouble()); }, min,
            max};
}

// Like integerOf for an amount, but without bounds, and stored through setUpMoney instead of a
// plain assignment.
template <class Part>
SettableValue moneyOf(Part Game::*part, kuflomat::Money Part::*field)
{
    return {ValueKind::Money,
            [part, field](Game& g, kuflomat::Extended v) { kuflomat::setUpMoney((g.*part).*field, v); }};
}

// Each row joins a script name, the owner and a setter. The 0-or-1 switches are int fields in the
// game, hence integers with the range 0 to 1, while tricksEnabled takes yes or no and counts
// anything but zero as yes.
std::vector<Named<SettableValue>> buildSettable()
{
    using kuflomat::MainWindowState;
    const auto M = &Game::main;
    return {
        {"cash", Owner::MainWindow, moneyOf(M, &MainWindowState::cash)},
        {"rivalCash", Owner::Other, moneyOf(&Game::przeciwnik, &kuflomat::RivalState::rivalCash)},
        {"day", Owner::MainWindow, integerOf(M, &MainWindowState::day, 1, kCounterReach)},
        {"security", Owner::MainWindow, integerOf(M, &MainWindowState::security, 0, 1)},
        {"policeCatches", Owner::MainWindow, integerOf(M, &MainWindowState::policeCatches, 0, kCounterReach)},
        {"warnedAbove4", Owner::MainWindow, integerOf(M, &MainWindowState::warnedAbove4, 0, 1)},
        {"warnedAbove10", Owner::MainWindow, integerOf(M, &MainWindowState::warnedAbove10, 0, 1)},
        {"cheapBonusUsed", Owner::MainWindow, integerOf(M, &MainWindowState::cheapBonusUsed, 0, 1)},
        {"bargainBonusUsed", Owner::MainWindow, integerOf(M, &MainWindowState::bargainBonusUsed, 0, 1)},
        {"bombPlanted", Owner::Other, integerOf(&Game::tips, &kuflomat::TricksState::bombPlanted, 0, 1)},
        {"stage", Owner::Other, integerOf(&Game::lokal, &kuflomat::PremisesState::stage, 1, kCounterReach)},
        // The gauges take any value and store it clamped to 0..100.
        {"fame",
         Owner::MainWindow,
         {ValueKind::Integer,
          [](Game& g, kuflomat::Extended v) { g.main.fame.setProgress(static_cast<int>(v.toDouble())); }}},
        {"Przeciwnik.popularnosc_drabul",
         Owner::Other,
         {ValueKind::Integer,
          [](Game& g, kuflomat::Extended v) {
              g.przeciwnik.popularnosc_drabul.setProgress(static_cast<int>(v.toDouble()));
          }}},
        {"Button4.Enabled",
         Owner::MainWindow,
         {ValueKind::YesNo, [](Game& g, kuflomat::Extended v) { g.main.tricksEnabled = v != 0; }}},
    };
}

// The separator is asked for at each reading, not when the table is built, so the text follows a
// separator the script changes midway.
ReadableValue money(float (*of)(const Game&))
{
    return {ValueKind::Money,
            [of](const Session& s) { return kuflomat::moneyText(of(s.game), s.game.decimalSeparator()); }};
}

ReadableValue number(int (*of)(const Session&))
{
    return {ValueKind::Integer, [of](const Session& s) { return std::to_string(of(s)); }};
}

// Separate from number because a lambda converts only to a function pointer with its own return
// type: the host's counters are 64-bit, the game's fields int.
ReadableValue count(std::int64_t (*of)(const Session&))
{
    return {ValueKind::Integer, [of](const Session& s) { return std::to_string(of(s)); }};
}

ReadableValue flag(bool (*of)(const Session&))
{
    return {ValueKind::YesNo, [of](const Session& s) { return yesNo(of(s)); }};
}

// The accessor hands out a reference, but this lambda's deduced return type drops it, so the
// reader gets a copy that a later box cannot change. The accessor must spell out its reference
// return type to match the pointer.
ReadableValue text(const std::string& (*of)(const Session&))
{
    return {ValueKind::Text, [of](const Session& s) { return of(s); }};
}

// Text, progress and position add nothing, so such a value goes by the control's name alone. The
// views point at string literals and stay valid for good.
std::string_view propertySuffix(layout::Property property)
{
    switch (property) {
    case layout::Property::Checked:
        return ".Checked";
    case layout::Property::Enabled:
        return ".Enabled";
    case layout::Property::Visible:
        return ".Visible";
    case layout::Property::Text:
    case layout::Property::Progress:
    case layout::Property::Position:
        break;
    }
    return {};
}

// The lambdas keep the binding's address, not a copy, so the binding must outlive the readable
// table, which lives until the program ends. The property decides which one of the binding's
// accessors is called: text, number or flag.
ReadableValue shown(const layout::Shown& value)
{
    const layout::Shown* v = &value;
    switch (value.property) {
    case layout::Property::Text:
        return {ValueKind::Text, [v](const Session& s) { return v->text(s.game, v->argument); }};
    case layout::Property::Progress:
    case layout::Property::Position:
        return {ValueKind::Integer, [v](const Session& s) { return std::to_string(v->number(s.game, v->argument)); }};
    case layout::Property::Checked:
    case layout::Property::Enabled:
    case layout::Property::Visible:
        break;
    }
    // Reached by the checked, enabled and visible properties, which leave the switch by break.
    return {ValueKind::YesNo, [v](const Session& s) { return yesNo(v->flag(s.game, v->argument)); }};
}

std::vector<Named<ReadableValue>> buildReadable()
{
    constexpr Owner kMain = Owner::MainWindow;
    constexpr Owner kOther = Owner::Other;
    // The lambdas capture nothing, so each converts to the plain function pointer its helper
    // takes. They run at every reading, so a check sees the session as it stands then, not as it
    // stood when the table was built.
    std::vector<Named<ReadableValue>> table = {
        {"cash", kMain, money([](const Game& g) { return g.main.cash.value(); })},
        {"rivalCash", kOther, money([](const Game& g) { return g.przeciwnik.rivalCash.value(); })},
        {"avgPrice", kMain, money([](const Game& g) { return g.main.avgPrice; })},
        {"income", kMain, money([](const Game& g) { return g.main.income; })},
        {"day", kMain, number([](const Session& s) { return s.game.main.day; })},
        {"warnedAbove4", kMain, number([](const Session& s) { return s.game.main.warnedAbove4; })},
        {"warnedAbove10", kMain, number([](const Session& s) { return s.game.main.warnedAbove10; })},
        {"policeCatches", kMain, number([](const Session& s) { return s.game.main.policeCatches; })},
        {"cheapBonusUsed", kMain, number([](const Session& s) { return s.game.main.cheapBonusUsed; })},
        {"bargainBonusUsed", kMain, number([](const Session& s) { return s.game.main.bargainBonusUsed; })},
        {"eventRoll", kMain, number([](const Session& s) { return s.game.main.eventRoll; })},
        {"attackRoll", kMain, number([](const Session& s) { return s.game.main.attackRoll; })},
        {"security", kMain, number([](const Session& s) { return s.game.main.security; })},
        {"bombPlanted", kOther, number([](const Session& s) { return s.game.tips.bombPlanted; })},
        {"stage", kOther, number([](const Session& s) { return s.game.lokal.stage; })},
        // The timer's own interval, which follows the options dialog's setting.
        {"Timer2.Interval", kMain, number([](const Session& s) { return s.time.intervalMs(TimerId::Timer2); })},
        {"ended", kOther, flag([](const Session& s) { return s.host.ended; })},
        {"Main.closed", kOther, flag([](const Session& s) { return s.host.mainClosed; })},
        {"beeps", kOther, count([](const Session& s) { return s.host.beeps; })},
        {"urls", kOther, count([](const Session& s) { return s.host.urls; })},
        {"boxes", kOther, count([](const Session& s) { return s.host.boxes; })},
        {"lastbox", kOther, text([](const Session& s) -> const std::string& { return s.host.lastBox; })},
    };
    // What the windows' controls show, as the binding list has it: a gauge's or track bar's
    // position, a caption's or field's text, and "Name.Checked", "Name.Enabled", "Name.Visible".
    for (const layout::Shown& value : layout::shownValues())
        table.push_back({scriptName(value.window, value.control) + std::string(propertySuffix(value.property)),
                         ownerOf(value.window), shown(value)});
    return table;
}

}  // namespace

// The table is built on the first call and never changes afterwards, so its rows stay where they
// are for the rest of the run.
const SettableValue* settableNamed(const std::string& name)
{
    static const std::vector<Named<SettableValue>> table = buildSettable();
    return lookUp(table, name);
}

// A table apart from the settable one: "ended" or "beeps" can be checked but not put.
const ReadableValue* readableNamed(const std::string& name)
{
    static const std::vector<Named<ReadableValue>> table = buildReadable();
    return lookUp(table, name);
}

}  // namespace scenario
