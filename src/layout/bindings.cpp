/*
 * Builds two flat tables that tie the designs' controls to the game: what a player's event does,
 * and which value of the game a control displays. The templates at the top wrap Game's member
 * functions into plain functions of one signature, small helpers fill in a row for a common kind
 * of action, and buildBindings() and buildShown() put the rows together. Each table is built once,
 * on the first call of its accessor, and is only read afterwards. Rows hold no Game; the caller
 * passes one in with each call.
 */
#include "bindings.h"

#include "window_designs.h"

#include <vector>

namespace layout {

namespace {

using kuflomat::Game;

// The handler is a template argument, so each use makes an ordinary function whose address fits
// Binding::run; a lambda capturing the handler could not be stored there.
template <void (Game::*handler)()>
void call(Game& game, int, const Input&)
{
    (game.*handler)();
}

// The number comes from the binding's row and not from the event, which lets one handler serve a
// whole column of buttons.
template <void (Game::*handler)(int)>
void callNumbered(Game& game, int argument, const Input&)
{
    (game.*handler)(argument);
}

template <void (Game::*setter)(bool)>
void check(Game& game, int, const Input& input)
{
    (game.*setter)(input.value != 0);
}

template <void (Game::*setter)(int)>
void slide(Game& game, int, const Input& input)
{
    (game.*setter)(input.value);
}

void type(Game& game, int field, const Input& input)
{
    // The text pointer is followed without a test, so whoever raises a Change event must set
    // Input::text.
    game.setPriceText(field, *input.text);
}

Binding click(const Window& window, std::string_view control, void (*run)(Game&, int, const Input&))
{
    return {.window = window.name, .control = control, .run = run};
}

Binding opens(const Window& window, std::string_view control, const Window& dialog)
{
    // Only the dialog's name is stored and run stays null, so a caller has to test run before
    // calling it.
    return {.window = window.name, .control = control, .opens = dialog.name};
}

Binding sitting(const Window& window, std::string_view control, Sitting what)
{
    return {.window = window.name, .control = control, .sitting = what};
}

// OK: its handler, if any, then the dialog closes.
Binding ok(const Window& dialog, std::string_view control, void (*run)(Game&, int, const Input&) = nullptr)
{
    return {.window = dialog.name, .control = control, .run = run, .closes = true};
}

// One binding per button of `window` whose number the rules know.
void numberedButtons(std::vector<Binding>& table, const Window& window, bool (*known)(int),
                     void (*run)(Game&, int, const Input&))
{
    // A button's number is read from its design name, "Button7" giving 7, and becomes the
    // handler's argument. The known test must turn down buttons that get a row of their own, such
    // as the dialog's OK: bindingOf() returns the first match, so a numbered row would hide the
    // later one.
    for (const Control& control : window.controls) {
        const int number = nameNumber(control.name);
        if (control.kind == Kind::Button && known(number))
            table.push_back({.window = window.name, .control = control.name, .run = run, .argument = number});
    }
}

std::vector<Binding> buildBindings()
{
    const Window& main = kMainForm;
    // Designated initialisers must follow the member order of Binding, here and in the rows below.
    // A row that names no event answers Click, the member's default.
    std::vector<Binding> table = {
        sitting(main, "NowaGra1", Sitting::NewGame),
        sitting(main, "Pauza1", Sitting::Pause),
        sitting(main, "Wiadomosci1", Sitting::Messages),
        sitting(main, "StanGry1", Sitting::Standing),
        opens(main, "Button1", kReklamaForm),
        opens(main, "Button2", kHelpForm),
        opens(main, "Button3", kPrzeciwnikForm),
        opens(main, "Button4", kTipsForm),
        opens(main, "Button5", kLokalForm),
        {.window = main.name, .control = "Wykres1", .shows = "Wykres"},
        {.window = main.name, .control = "NajlepszeWyniki1", .shows = "NajlepszeWyniki"},
        opens(main, "Lokal1", kLokalForm),
        opens(main, "Reklama1", kReklamaForm),
        opens(main, "Opcje1", kOpcjeForm),
        click(main, "Zakocz1", call<&Game::Zakocz1Click>),
        click(main, "OdwiedwInternecie1", call<&Game::OdwiedwInternecie1Click>),
        opens(main, "POMOC2", kHelpForm),
        opens(main, "Ebat1", kAboutForm),
        // The main window is freed on closing, and closing it ends the application.
        {.window = main.name, .control = {}, .event = Event::Close, .run = call<&Game::FormClose>},
    };
    // One row for each edit field of the main window, so a field added to the design is bound
    // without a change here. The number in its name tells setPriceText() which price was typed.
    for (const Control& control : main.controls)
        if (control.kind == Kind::Edit)
            table.push_back({.window = main.name,
                             .control = control.name,
                             .event = Event::Change,
                             .run = type,
                             .argument = nameNumber(control.name)});

    numberedButtons(table, kReklamaForm, kuflomat::isCampaignButton, callNumbered<&Game::ReklamaCampaignClick>);
    // This OK also runs a handler of the game, while the OK of the help, rival and tricks dialogs
    // only closes.
    table.push_back(ok(kReklamaForm, "Button1", call<&Game::ReklamaButton1Click>));
    table.push_back({.window = kReklamaForm.name,
                     .control = "CheckBox1",
                     .event = Event::Check,
                     .run = check<&Game::setSellToMinors>});

    table.push_back(
        {.window = kOpcjeForm.name, .control = "track", .event = Event::Slide, .run = slide<&Game::setTrackPosition>});
    table.push_back({.window = kOpcjeForm.name,
                     .control = "CheckBox1",
                     .event = Event::Check,
                     .run = check<&Game::setShowPicture>});
    table.push_back(ok(kOpcjeForm, "Button1", call<&Game::OpcjeButton1Click>));

    // A label can answer a click like a button does; this row has no closes, so the About box
    // stays open.
    table.push_back(click(kAboutForm, "Label6", call<&Game::AboutLabel6Click>));
    table.push_back(ok(kAboutForm, "Button1"));

    table.push_back(ok(kHelpForm, "Button1"));

    table.push_back(ok(kPrzeciwnikForm, "Button1"));  // closing only hides: the rival goes on earning

    numberedButtons(table, kTipsForm, kuflomat::isTrickButton, callNumbered<&Game::TipsButtonClick>);
    table.push_back(ok(kTipsForm, "Button6"));

    // These three act on the game and leave the dialog open; Button4 is the one that closes it.
    table.push_back(click(kLokalForm, "Button1", call<&Game::LokalButton1Click>));
    table.push_back(click(kLokalForm, "Button2", call<&Game::LokalButton2Click>));
    table.push_back(click(kLokalForm, "Button3", call<&Game::LokalButton3Click>));
    table.push_back(ok(kLokalForm, "Button4"));
    return table;
}

// The getter returns a reference, so the string has to live in the Game, and a caller that keeps
// the text past the game's next change should copy it.
Shown text(const Window& window, std::string_view control, const std::string& (*of)(const Game&, int))
{
    return {.window = window.name, .control = control, .property = Property::Text, .text = of};
}

Shown number(const Window& window, std::string_view control, Property property, int (*of)(const Game&, int))
{
    return {.window = window.name, .control = control, .property = property, .number = of};
}

Shown flag(const Window& window, std::string_view control, Property property, bool (*of)(const Game&, int))
{
    return {.window = window.name, .control = control, .property = property, .flag = of};
}

std::vector<Shown> buildShown()
{
    const Window& main = kMainForm;
    // The text getters spell out their return type because a deduced one would be std::string by
    // value, and such a lambda does not convert to the pointer type in Shown. No getter captures
    // anything, which that conversion also requires.
    std::vector<Shown> table = {
        text(main, "lKasa", [](const Game& g, int) -> const std::string& { return g.main.lKasa; }),
        text(main, "lDnie", [](const Game& g, int) -> const std::string& { return g.main.lDnie; }),
        number(main, "fame", Property::Progress, [](const Game& g, int) { return g.main.fame.progress(); }),
        flag(main, "Button4", Property::Enabled, [](const Game& g, int) { return g.main.tricksEnabled; }),
        flag(main, "Image1", Property::Visible, [](const Game& g, int) { return g.main.image1Visible; }),
    };
    // Field numbers start at 1 and the prices at index 0, so the field whose name ends in 3 shows
    // prices[2]. A field numbered 0 or beyond the last price would read outside the array.
    for (const Control& control : main.controls)
        if (control.kind == Kind::Edit)
            table.push_back(
                {.window = main.name,
                 .control = control.name,
                 .property = Property::Text,
                 .argument = nameNumber(control.name),
                 .text = [](const Game& g, int field) -> const std::string& { return g.main.prices[field - 1]; }});

    // The counterpart of this check box's binding: setSellToMinors takes the player's tick into
    // the game, and this row brings the state back to the box.
    table.push_back(
        flag(kReklamaForm, "CheckBox1", Property::Checked, [](const Game& g, int) { return g.reklama.sellToMinors; }));

    table.push_back(
        number(kOpcjeForm, "track", Property::Position, [](const Game& g, int) { return g.opcje.trackPosition; }));
    table.push_back(
        flag(kOpcjeForm, "CheckBox1", Property::Checked, [](const Game& g, int) { return g.opcje.showPicture; }));

    table.push_back(text(kPrzeciwnikForm, "lKasa_drabul",
                         [](const Game& g, int) -> const std::string& { return g.przeciwnik.lKasa_drabul; }));
    table.push_back(number(kPrzeciwnikForm, "popularnosc_drabul", Property::Progress,
                           [](const Game& g, int) { return g.przeciwnik.popularnosc_drabul.progress(); }));

    // The three stacked pictures of the premises, one per stage.
    table.push_back(
        flag(kLokalForm, "sklep1", Property::Visible, [](const Game& g, int) { return g.lokal.sklep1Visible; }));
    table.push_back(
        flag(kLokalForm, "sklep2", Property::Visible, [](const Game& g, int) { return g.lokal.sklep2Visible; }));
    table.push_back(
        flag(kLokalForm, "sklep3", Property::Visible, [](const Game& g, int) { return g.lokal.sklep3Visible; }));
    return table;
}

}  // namespace

std::span<const Binding> bindings()
{
    // A local static is initialised on the first call, once even when threads race for it. The
    // vector is never changed afterwards, so the spans and pointers given out stay valid until the
    // program's static objects are destroyed.
    static const std::vector<Binding> table = buildBindings();
    return table;
}

const Binding* bindingOf(std::string_view window, std::string_view control, Event event)
{
    // The event is part of the key, so asking for a Click on a price field finds nothing, as its
    // row answers Change. The main window's closing is found with an empty control name and
    // Event::Close.
    for (const Binding& binding : bindings())
        if (binding.event == event && binding.control == control && binding.window == window)
            return &binding;
    return nullptr;
}

std::span<const Shown> shownValues()
{
    static const std::vector<Shown> table = buildShown();
    return table;
}

}  // namespace layout
