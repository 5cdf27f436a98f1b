// The binding list holds together with the designs: every control the player can press, type
// into, check or slide does something, every binding and shown value names a real control of a
// kind that has that event or property, and a dialog opened is a real window.
#include "bindings.h"
#include "window_designs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

const layout::Window* windowNamed(std::string_view name)
{
    for (const layout::Window* window : layout::kWindows)
        if (window->name == name)
            return window;
    return nullptr;
}

bool isMenuEntry(const layout::Window& window, std::string_view name)
{
    for (const layout::Menu& menu : window.menus)
        for (const layout::MenuEntry& entry : menu.entries)
            if (!entry.separator() && entry.name == name)
                return true;
    return false;
}

// The event the player gives a control of that kind, if any.
bool takes(const layout::Control& control, layout::Event event)
{
    switch (event) {
    case layout::Event::Click:
        return control.kind == layout::Kind::Button || (control.kind == layout::Kind::Label && control.clickable);
    case layout::Event::Change:
        return control.kind == layout::Kind::Edit;
    case layout::Event::Check:
        return control.kind == layout::Kind::CheckBox;
    case layout::Event::Slide:
        return control.kind == layout::Kind::TrackBar;
    case layout::Event::Close:
        return false;
    }
    return false;
}

TEST(Bindings, NameRealControlsOfFittingKinds)
{
    std::set<std::tuple<std::string_view, std::string_view, layout::Event>> seen;
    for (const layout::Binding& binding : layout::bindings()) {
        const layout::Window* window = windowNamed(binding.window);
        ASSERT_NE(window, nullptr) << binding.window;
        EXPECT_TRUE(seen.emplace(binding.window, binding.control, binding.event).second)
            << "bound twice: " << binding.window << "." << binding.control;
        if (binding.event == layout::Event::Close) {
            EXPECT_TRUE(binding.control.empty()) << binding.window;
        } else if (const layout::Control* control = window->find(binding.control)) {
            EXPECT_TRUE(takes(*control, binding.event)) << binding.window << "." << binding.control;
        } else {
            EXPECT_TRUE(binding.event == layout::Event::Click && isMenuEntry(*window, binding.control))
                << "no such control: " << binding.window << "." << binding.control;
        }
        if (!binding.opens.empty()) {
            EXPECT_NE(windowNamed(binding.opens), nullptr) << binding.opens;
        }
        EXPECT_TRUE(binding.run != nullptr || !binding.opens.empty() || !binding.shows.empty() || binding.closes ||
                    binding.sitting != layout::Sitting::None)
            << "does nothing: " << binding.window << "." << binding.control;
    }
}

// A button, field, check box, track bar or menu entry that did nothing would leave the player
// pressing in vain: a trick's button in the design without its row in the rules, say.
TEST(Bindings, EveryControlThePlayerUsesIsBound)
{
    for (const layout::Window* window : layout::kWindows) {
        for (const layout::Control& control : window->controls) {
            for (layout::Event event :
                 {layout::Event::Click, layout::Event::Change, layout::Event::Check, layout::Event::Slide}) {
                if (takes(control, event)) {
                    EXPECT_NE(layout::bindingOf(window->name, control.name, event), nullptr)
                        << window->name << "." << control.name;
                }
            }
        }
        for (const layout::Menu& menu : window->menus) {
            for (const layout::MenuEntry& entry : menu.entries) {
                if (!entry.separator()) {
                    EXPECT_NE(layout::bindingOf(window->name, entry.name, layout::Event::Click), nullptr)
                        << window->name << "." << entry.name;
                }
            }
        }
    }
}

TEST(Bindings, ShownValuesFitTheirControls)
{
    std::set<std::string_view> windowsSeen;
    std::string_view lastWindow;
    for (const layout::Shown& value : layout::shownValues()) {
        const layout::Window* window = windowNamed(value.window);
        ASSERT_NE(window, nullptr) << value.window;
        // Grouped by window: the page's state is written one window at a time.
        if (value.window != lastWindow) {
            EXPECT_TRUE(windowsSeen.insert(value.window).second) << "not grouped: " << value.window;
            lastWindow = value.window;
        }
        const layout::Control* control = window->find(value.control);
        ASSERT_NE(control, nullptr) << value.window << "." << value.control;
        const std::string where = std::string(value.window) + "." + std::string(value.control);
        switch (value.property) {
        case layout::Property::Text:
            EXPECT_TRUE(control->kind == layout::Kind::Label || control->kind == layout::Kind::Edit) << where;
            EXPECT_NE(value.text, nullptr) << where;
            break;
        case layout::Property::Progress:
            EXPECT_EQ(control->kind, layout::Kind::Gauge) << where;
            EXPECT_NE(value.number, nullptr) << where;
            break;
        case layout::Property::Position:
            EXPECT_EQ(control->kind, layout::Kind::TrackBar) << where;
            EXPECT_NE(value.number, nullptr) << where;
            break;
        case layout::Property::Checked:
            EXPECT_EQ(control->kind, layout::Kind::CheckBox) << where;
            EXPECT_NE(value.flag, nullptr) << where;
            break;
        case layout::Property::Enabled:
        case layout::Property::Visible:
            EXPECT_NE(value.flag, nullptr) << where;
            break;
        }
    }
}

}  // namespace
