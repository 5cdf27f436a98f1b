// The names, descriptions and roles both editions give a screen reader, from the one table.
#include "accessible_names.h"

#include "assortment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Looks controls up by window and control name through layout::accessible and compares the name,
// description and role that come back with literals. The parameterised test runs once for each row
// of its table, while the plain tests cover captions read through readAs and a window name that
// matches nothing. An empty string in a row is itself an expectation: the lookup must give no name
// or description there.
struct Expected {
    const char* window;
    const char* control;
    const char* name;
    const char* description;
    layout::Role role;
};

class AccessibleNames : public testing::TestWithParam<Expected> {};

TEST_P(AccessibleNames, ReadAsDesigned)
{
    const Expected& expected = GetParam();
    const layout::Accessible read = layout::accessible(expected.window, expected.control);
    EXPECT_EQ(read.name, expected.name);
    EXPECT_EQ(read.description, expected.description);
    EXPECT_EQ(read.role, expected.role);
}

using layout::Role;

INSTANTIATE_TEST_SUITE_P(
    Table, AccessibleNames,
    testing::Values(
        // A heading's decoration is not read.
        Expected{"MainForm", "Label3", "Asortyment", "", Role::Label},
        // A plain label reads its own, current text.
        Expected{"ReklamaForm", "GroupBox1", "Popularność", "", Role::GroupBox},
        Expected{"MainForm", "Edit1", kuflomat::kBeers[0], "", Role::Text},
        Expected{"MainForm", "fame", "Popularność", "", Role::ProgressBar},
        Expected{"MainForm", "Image1", "Zdjęcie: puszki piwa na posadzce", "", Role::Picture},
        Expected{"MainForm", "Button5", "", "", Role::Button},
        Expected{"LokalForm", "Button1", "Rozbuduj - 4000 zł",
                 "Rozbuduj swój lokal, aby polepszyć wizerunek i podnieść popularność.", Role::Button},
        Expected{"LokalForm", "Panel2", "", "", Role::Panel}, Expected{"LokalForm", "Bevel1", "", "", Role::Separator},
        Expected{"OpcjeForm", "track", "Szybkość gry", "", Role::Slider},
        Expected{"HelpForm", "Memo1", "Pomoc", "", Role::Document}, Expected{"AboutForm", "Label6", "", "", Role::Link},
        Expected{"PrzeciwnikForm", "popularnosc_drabul", "Popularność Drabuła", "", Role::ProgressBar}));

TEST(AccessibleNames, ChangingCaptionsAreReadWithTheirWords)
{
    // The caption's own trailing space must not double the one before the unit: "1000 " reads as
    // "1000 zł" with a single space.
    const layout::Accessible cash = layout::accessible("MainForm", "lKasa");
    EXPECT_EQ(layout::readCaption(cash.readAs, "1000 "), "Ilość kasy: 1000 zł");
    const layout::Accessible day = layout::accessible("MainForm", "lDnie");
    EXPECT_EQ(layout::readCaption(day.readAs, "12"), "Twój sklep istnieje już 12 dni :-)");
    EXPECT_TRUE(layout::accessible("MainForm", "Label1").readAs.empty());
}

TEST(AccessibleNames, UnknownControlsReadAsPlainLabels)
{
    // LokalForm has a Button1 that reads as a Button, so getting Label here shows that the control
    // name alone does not decide the answer.
    const layout::Accessible read = layout::accessible("NoSuchForm", "Button1");
    EXPECT_TRUE(read.name.empty());
    EXPECT_EQ(read.role, layout::Role::Label);
}

}  // namespace
