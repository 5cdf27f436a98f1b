// The windows, timers, buttons, menu entries, check boxes, track bars and price fields a script
// can reach: the game's timer list and the controls' binding list, under the names a script uses.
#include "names.h"

#include "game_timers.h"

#include "bindings.h"
#include "design.h"
#include "window_designs.h"

#include "named_table.h"

namespace scenario {
namespace {

Window windowOfDesign(std::string_view designWindow)
{
    return layout::windowDesignNamed(designWindow);
}

template <class T>
Named<T> entry(const layout::Binding& binding, T value)
{
    return {scriptName(binding.window, binding.control), ownerOf(binding.window), std::move(value)};
}

// A button or menu entry: its game action, then the dialog it shows, or its own dialog closes.
Action clickOf(const layout::Binding& binding)
{
    const Window own = windowOfDesign(binding.window);
    const std::optional<Window> opens =
        binding.opens.empty() ? std::nullopt : std::optional<Window>(windowOfDesign(binding.opens));
    return [&binding, own, opens](Session& s) {
        if (binding.run != nullptr)
            binding.run(s.game, binding.argument, {});
        if (opens)
            s.shownDialogs.insert(*opens);
        if (binding.closes)
            s.shownDialogs.erase(own);
    };
}

template <class T>
std::vector<Named<T>> bound(layout::Event event, T (*of)(const layout::Binding&))
{
    std::vector<Named<T>> table;
    for (const layout::Binding& binding : layout::bindings())
        if (binding.event == event)
            table.push_back(entry(binding, of(binding)));
    return table;
}

CheckAction checkOf(const layout::Binding& binding)
{
    return [&binding](Session& s, bool on) { binding.run(s.game, binding.argument, {.value = on ? 1 : 0}); };
}

SlideTarget slideOf(const layout::Binding& binding)
{
    const layout::TrackRange range = layout::windowDesignNamed(binding.window)->find(binding.control)->track;
    return {[&binding](Session& s, int position) { binding.run(s.game, binding.argument, {.value = position}); },
            range.min, range.max};
}

int fieldOf(const layout::Binding& binding)
{
    return binding.argument;
}

}  // namespace

// A window by its design's name without "Form", the main window's too: "Main", "Reklama".
std::optional<Window> windowNamed(const std::string& name)
{
    for (const Window window : layout::kWindows)
        if (scriptWindowName(window->name) == name)
            return window;
    return std::nullopt;
}

std::optional<TimerId> timerNamed(const std::string& name)
{
    static const std::vector<Named<TimerId>> timers = [] {
        std::vector<Named<TimerId>> table;
        for (const kuflomat::GameTimer& timer : kuflomat::kTimers)
            table.push_back({scriptName(timer.window, timer.name), ownerOf(timer.window), timer.id});
        return table;
    }();
    if (const TimerId* timer = lookUp(timers, name))
        return *timer;
    return std::nullopt;
}

const Action* clickTargetNamed(const std::string& name)
{
    static const std::vector<Named<Action>> targets = bound(layout::Event::Click, clickOf);
    return lookUp(targets, name);
}

const CheckAction* checkBoxNamed(const std::string& name)
{
    static const std::vector<Named<CheckAction>> checkBoxes = bound(layout::Event::Check, checkOf);
    return lookUp(checkBoxes, name);
}

const SlideTarget* sliderNamed(const std::string& name)
{
    static const std::vector<Named<SlideTarget>> sliders = bound(layout::Event::Slide, slideOf);
    return lookUp(sliders, name);
}

std::optional<int> priceFieldNamed(const std::string& name)
{
    static const std::vector<Named<int>> fields = bound(layout::Event::Change, fieldOf);
    if (const int* field = lookUp(fields, name))
        return *field;
    return std::nullopt;
}

}  // namespace scenario
