// The window designs hold together: every name is unique in its window, every parent comes
// before its children, the tab order and the menus name real controls, and the repeated price
// rows follow the assortment.
#include "window_designs.h"

#include "assortment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace layout {
// A window by its name in the test list.
void PrintTo(const Window* window, std::ostream* out)
{
    *out << window->name;
}
}  // namespace layout

namespace {

// Each test below runs once per window design; the parameter is a pointer to a shared constant
// design, so nothing here may change it.
class WindowDesign : public testing::TestWithParam<const layout::Window*> {};

// Walks the controls in list order, so a window built in that order finds each parent already
// made.
TEST_P(WindowDesign, NamesAreUniqueAndParentsComeFirst)
{
    const layout::Window& window = *GetParam();
    std::set<std::string_view> seen;
    for (const layout::Control& control : window.controls) {
        EXPECT_FALSE(control.name.empty());
        if (!control.parent.empty()) {
            // The control's own name goes into the set only at the end of the pass, so a control
            // naming itself as parent fails here too.
            EXPECT_TRUE(seen.contains(control.parent)) << control.name << " before its parent " << control.parent;
            const layout::Control* parent = window.find(control.parent);
            // Fatal, because the next check reads through the pointer.
            ASSERT_NE(parent, nullptr);
            EXPECT_TRUE(parent->kind == layout::Kind::Panel || parent->kind == layout::Kind::GroupBox)
                << control.name << " in " << control.parent;
        }
        EXPECT_TRUE(seen.insert(control.name).second) << "twice: " << control.name;
    }
}

TEST_P(WindowDesign, TabOrderAndMenusNameRealEntries)
{
    const layout::Window& window = *GetParam();
    std::set<std::string_view> inOrder;
    for (std::string_view name : window.tabOrder) {
        const layout::Control* control = window.find(name);
        ASSERT_NE(control, nullptr) << name;
        // A label takes no input, so it has no place among the tab stops.
        EXPECT_NE(control->kind, layout::Kind::Label) << name;
        EXPECT_TRUE(inOrder.insert(name).second) << "twice in the tab order: " << name;
    }
    // One set serves menus and entries alike: an entry may not share a name with its own menu, nor
    // with an entry of another menu. Separators count too, so they need distinct names.
    std::set<std::string_view> names;
    for (const layout::Menu& menu : window.menus) {
        EXPECT_TRUE(names.insert(menu.name).second) << menu.name;
        for (const layout::MenuEntry& entry : menu.entries) {
            EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
            EXPECT_EQ(window.find(entry.name), nullptr) << entry.name << " is also a control";
        }
    }
}

TEST_P(WindowDesign, MenuKeysAreTheDesktopsAndEachStandsForOneEntry)
{
    const layout::Window& window = *GetParam();
    // Filled across all menus of the window, so a key used in two different menus is caught as
    // well as one repeated within an entry.
    std::map<std::string_view, std::string_view> owner;
    for (const layout::Menu& menu : window.menus) {
        for (const layout::MenuEntry& entry : menu.entries) {
            if (entry.separator()) {
                // Looking at the first slots is enough: the checks at the end of the loop forbid a
                // second key without a first.
                EXPECT_TRUE(entry.keys[0].empty() && entry.pageKeys[0].empty()) << entry.name;
            }
            for (std::string_view key : entry.keys) {
                if (!key.empty()) {
                    EXPECT_TRUE(owner.emplace(key, entry.name).second) << key << " twice: " << entry.name;
                }
            }
            // The page leaves out what a browser keeps; it has no key the desktop lacks.
            for (std::string_view key : entry.pageKeys) {
                if (!key.empty()) {
                    EXPECT_NE(std::ranges::find(entry.keys, key), entry.keys.end()) << key << " of " << entry.name;
                }
            }
            // A key stands first: an entry's second key shows only with a first.
            EXPECT_TRUE(!entry.keys[0].empty() || entry.keys[1].empty()) << entry.name;
            // If the page drops an entry's first desktop key, the remaining one must move up: keys
            // A and B with only B kept give B and empty, not empty and B.
            EXPECT_TRUE(!entry.pageKeys[0].empty() || entry.pageKeys[1].empty()) << entry.name;
        }
    }
}

TEST_P(WindowDesign, EveryControlLiesInsideTheClientArea)
{
    const layout::Window& window = *GetParam();
    for (const layout::Control& control : window.controls) {
        // Only controls placed directly in the window are measured against its client area; those
        // with a parent are passed over.
        if (!control.parent.empty())
            continue;
        EXPECT_GE(control.rect.left, 0) << control.name;
        EXPECT_GE(control.rect.top, 0) << control.name;
        // Left plus width is the first column past the control, so equality is allowed: left 100
        // and width 50 just fit a width of 150.
        EXPECT_LE(control.rect.left + control.rect.width, window.clientWidth) << control.name;
        EXPECT_LE(control.rect.top + control.rect.height, window.clientHeight) << control.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowDesign, testing::ValuesIn(layout::kWindows),
                         [](const testing::TestParamInfo<const layout::Window*>& info) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores and wants no duplicates.
                             return std::string(info.param->name);
                         });

// Samples three rows instead of all. The tops are 24 pixels apart, so the thirteenth row stands at
// 93 + 12 * 24 = 381.
TEST(MainFormDesign, PriceRowsFollowTheAssortment)
{
    struct Row {
        const char* beerLabel;
        const char* edit;
        const char* unitLabel;
        int editTop;
    };
    // The first, second and last rows; the unit beside row 2 sits one pixel further right.
    const Row rows[] = {
        {"Label18", "Edit1", "Label4", 93}, {"Label19", "Edit2", "Label5", 117}, {"Label30", "Edit13", "Label16", 381}};
    const int unitLefts[] = {144, 145, 144};
    // Runs parallel to the rows and the unit positions above; the three arrays must keep the same
    // length and order.
    const int beerIndexes[] = {0, 1, kuflomat::kBeerCount - 1};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const layout::Control* beer = layout::kMainForm.find(rows[i].beerLabel);
        const layout::Control* edit = layout::kMainForm.find(rows[i].edit);
        const layout::Control* unit = layout::kMainForm.find(rows[i].unitLabel);
        ASSERT_TRUE(beer && edit && unit) << rows[i].edit;
        EXPECT_EQ(beer->text, kuflomat::kBeers[beerIndexes[i]]);
        // Both labels are placed from the edit's top: for the first row, 93 gives 96 for the beer
        // and 98 for the unit.
        EXPECT_EQ(beer->rect.top, rows[i].editTop + 3);
        EXPECT_EQ(edit->kind, layout::Kind::Edit);
        EXPECT_EQ(edit->rect.top, rows[i].editTop);
        EXPECT_EQ(edit->text, "2");
        EXPECT_EQ(unit->text, "zł");
        EXPECT_EQ(unit->rect.left, unitLefts[i]);
        EXPECT_EQ(unit->rect.top, rows[i].editTop + 5);
    }
    // Fatal, since the reads below need a filled list. The price edits come first, one per beer,
    // then five more controls.
    ASSERT_EQ(layout::kMainForm.tabOrder.size(), std::size_t{kuflomat::kBeerCount + 5});
    EXPECT_EQ(layout::kMainForm.tabOrder.front(), "Edit1");
    EXPECT_EQ(layout::kMainForm.tabOrder[kuflomat::kBeerCount - 1], "Edit13");
    EXPECT_EQ(layout::kMainForm.tabOrder.back(), "Button5");
}

// The number is the whole run of digits at the end, so 30 is not cut to 0; a name without digits
// gives 0.
TEST(DesignNames, NumberAtTheEnd)
{
    EXPECT_EQ(layout::nameNumber("Button7"), 7);
    EXPECT_EQ(layout::nameNumber("Label30"), 30);
    EXPECT_EQ(layout::nameNumber("track"), 0);
}

}  // namespace
