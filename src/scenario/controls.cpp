// The windows, timers, buttons, menu entries, check boxes and price fields a script can reach.
#include "names.h"

#include "assortment.h"
#include "named_table.h"

namespace scenario {
namespace {

using kuflomat::Game;

Action show(Window dialog)
{
    return [dialog](Session& s) { s.shownDialogs.insert(dialog); };
}

Action run(void (Game::*handler)())
{
    return [handler](Session& s) { (s.game.*handler)(); };
}

// An OK button: its handler (if any) runs first, then the dialog closes.
Action okOf(Window dialog, void (Game::*handler)() = nullptr)
{
    return [dialog, handler](Session& s) {
        if (handler != nullptr)
            (s.game.*handler)();
        s.shownDialogs.erase(dialog);
    };
}

std::vector<Named<Action>> buildClickTargets()
{
    std::vector<Named<Action>> table = {
        {"Button1", Owner::MainWindow, show(Window::Reklama)},
        {"Button2", Owner::MainWindow, show(Window::Help)},
        {"Button3", Owner::MainWindow, show(Window::Przeciwnik)},
        {"Button4", Owner::MainWindow, show(Window::Tips)},
        {"Button5", Owner::MainWindow, show(Window::Lokal)},
        {"Lokal1", Owner::MainWindow, show(Window::Lokal)},
        {"Reklama1", Owner::MainWindow, show(Window::Reklama)},
        {"Opcje1", Owner::MainWindow, show(Window::Opcje)},
        {"POMOC2", Owner::MainWindow, show(Window::Help)},
        {"Ebat1", Owner::MainWindow, show(Window::About)},
        {"Zakocz1", Owner::MainWindow, run(&Game::Zakocz1Click)},
        {"OdwiedwInternecie1", Owner::MainWindow, run(&Game::OdwiedwInternecie1Click)},
        {"Reklama.Button1", Owner::Other, okOf(Window::Reklama, &Game::ReklamaButton1Click)},
        {"Lokal.Button1", Owner::Other, run(&Game::LokalButton1Click)},
        {"Lokal.Button2", Owner::Other, run(&Game::LokalButton2Click)},
        {"Lokal.Button3", Owner::Other, run(&Game::LokalButton3Click)},
        {"Lokal.Button4", Owner::Other, okOf(Window::Lokal)},
        {"Tips.Button6", Owner::Other, okOf(Window::Tips)},
        {"Opcje.Button1", Owner::Other, okOf(Window::Opcje, &Game::OpcjeButton1Click)},
        {"About.Label6", Owner::Other, run(&Game::AboutLabel6Click)},
        {"About.Button1", Owner::Other, okOf(Window::About)},
        {"Help.Button1", Owner::Other, okOf(Window::Help)},
        {"Przeciwnik.Button1", Owner::Other, okOf(Window::Przeciwnik)},
    };
    // The six campaigns.
    for (int button = 2; button <= 7; ++button)
        table.push_back({"Reklama.Button" + std::to_string(button), Owner::Other,
                         [button](Session& s) { s.game.ReklamaCampaignClick(button); }});
    // The tricks; Button6 is the dialog's OK.
    for (int button = 1; button <= 9; ++button)
        if (button != 6)
            table.push_back({"Tips.Button" + std::to_string(button), Owner::Other,
                             [button](Session& s) { s.game.TipsButtonClick(button); }});
    return table;
}

}  // namespace

std::optional<Window> windowNamed(const std::string& name)
{
    static const std::vector<Named<Window>> windows = {
        {"Main", Owner::Other, Window::Main},
        {"Reklama", Owner::Other, Window::Reklama},
        {"Opcje", Owner::Other, Window::Opcje},
        {"About", Owner::Other, Window::About},
        {"Help", Owner::Other, Window::Help},
        {"Przeciwnik", Owner::Other, Window::Przeciwnik},
        {"Tips", Owner::Other, Window::Tips},
        {"Lokal", Owner::Other, Window::Lokal},
    };
    if (const Window* window = lookUp(windows, name))
        return *window;
    return std::nullopt;
}

std::optional<TimerId> timerNamed(const std::string& name)
{
    static const std::vector<Named<TimerId>> timers = {
        {"Timer1", Owner::MainWindow, TimerId::Timer1},
        {"Timer2", Owner::MainWindow, TimerId::Timer2},
        {"Timer3", Owner::MainWindow, TimerId::Timer3},
        {"Przeciwnik.Timer1", Owner::Other, TimerId::PrzeciwnikTimer1},
    };
    if (const TimerId* timer = lookUp(timers, name))
        return *timer;
    return std::nullopt;
}

const Action* clickTargetNamed(const std::string& name)
{
    static const std::vector<Named<Action>> targets = buildClickTargets();
    return lookUp(targets, name);
}

const CheckAction* checkBoxNamed(const std::string& name)
{
    static const std::vector<Named<CheckAction>> checkBoxes = {
        {"Reklama.CheckBox1", Owner::Other, [](Session& s, bool on) { s.game.reklama.sellToMinors = on; }},
        {"Opcje.CheckBox1", Owner::Other, [](Session& s, bool on) { s.game.opcje.showPicture = on; }},
    };
    return lookUp(checkBoxes, name);
}

std::optional<int> priceFieldNamed(const std::string& name)
{
    static const std::vector<Named<int>> fields = [] {
        std::vector<Named<int>> table;
        for (int field = 1; field <= kuflomat::kBeerCount; ++field)
            table.push_back({"Edit" + std::to_string(field), Owner::MainWindow, field});
        return table;
    }();
    if (const int* field = lookUp(fields, name))
        return *field;
    return std::nullopt;
}

}  // namespace scenario
