// The tricks and the advertising dialogs drawn from the rules' rows are the designs' dialogs pixel
// for pixel: every row's label says the design's text byte for byte, its price composed from the
// row's price, and stands where the design puts it; a row beyond the design's continues the
// spacing and moves what lies below the rows down by one row.
#include "composed_text.h"
#include "window_designs.h"

#include "campaigns.h"
#include "tricks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout::Rect;

// Checks the windows kTipsForm and kReklamaForm control by control through expectPlaced. The rows
// the design has are compared with literal rectangles and texts, and rows beyond them with values
// worked out from kTricks and kCampaigns. Each added row makes "down" 24 pixels larger, which
// lowers or stretches what the rows push on. Both dialog tests end with the tab order, which grows
// along with the added rows. The helpers that compose prices and numbered names have a test of
// their own first.
struct Placed {
    const char* name;
    Rect rect;
    // Left out for panels, which must then have an empty text.
    const char* text = "";
};

// The shift applies to the expected top only. A panel or box that grows with the rows needs its
// height checked on its own.
void expectPlaced(const layout::Window& window, const Placed& expected, int down = 0)
{
    const layout::Control* control = window.find(expected.name);
    // Ends this helper only, before the pointer is used, so the calling test goes on to its next
    // control.
    ASSERT_NE(control, nullptr) << expected.name;
    EXPECT_EQ(control->rect.left, expected.rect.left) << expected.name;
    EXPECT_EQ(control->rect.top, expected.rect.top + down) << expected.name;
    EXPECT_EQ(control->rect.width, expected.rect.width) << expected.name;
    EXPECT_EQ(control->rect.height, expected.rect.height) << expected.name;
    EXPECT_EQ(control->text, std::string_view(expected.text)) << expected.name;
}

std::vector<std::string_view> tabOrder(const layout::Window& window)
{
    return {window.tabOrder.begin(), window.tabOrder.end()};
}

TEST(PricedLabel, PrintsThePriceAsTheDesignsDo)
{
    // Prices of up to four digits print unbroken, as 1800 does; from five digits on they are split
    // into groups of three, so 10000 gives "10 000".
    EXPECT_EQ(layout::pricedLabel("Ulotki", 200).view(), "Ulotki - 200 zł");
    EXPECT_EQ(layout::pricedLabel("Naślij na Drabusia SANEPID", 800).view(), "Naślij na Drabusia SANEPID - 800 zł");
    EXPECT_EQ(layout::pricedLabel("x", 1800).view(), "x - 1800 zł");
    EXPECT_EQ(layout::pricedLabel("x", 10000).view(), "x - 10 000 zł");
    EXPECT_EQ(layout::pricedLabel("x", 250000).view(), "x - 250 000 zł");
    EXPECT_EQ(layout::pricedLabel("x", 1000000).view(), "x - 1 000 000 zł");
    EXPECT_EQ(layout::numberedName("Button", 10).view(), "Button10");
}

// The design's tricks dialog: its rows, then what lies below them.
const Placed kTipsRows[][2] = {
    {{"Label2", {8, 16, 175, 15}, "Naślij na Drabuła dresów - 1200 zł"}, {"Button1", {344, 14, 59, 17}, "Wykonaj"}},
    {{"Label3", {8, 40, 239, 15}, "Naślij na Drabuła dresów z bejzbolami - 2000 zł"},
     {"Button2", {344, 38, 59, 17}, "Wykonaj"}},
    {{"Label4", {8, 64, 334, 15}, "Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł"},
     {"Button3", {344, 62, 59, 17}, "Wykonaj"}},
    {{"Label5", {8, 88, 217, 15}, "Podłóż bombę w lokalu Drabuła - 10 000 zł"},
     {"Button4", {344, 86, 59, 17}, "Wykonaj"}},
    {{"Label6", {8, 112, 183, 15}, "Wyślij mu list z pogróżkami - 1000 zł"},
     {"Button5", {344, 110, 59, 17}, "Wykonaj"}},
    {{"Label7", {8, 136, 171, 15}, "Naślij na Drabusia SANEPID - 800 zł"}, {"Button7", {344, 135, 59, 17}, "Wykonaj"}},
    {{"Label8", {8, 160, 208, 15}, "Wybij szyby w sklepie Drabuła - 2000 zł"},
     {"Button8", {344, 160, 59, 17}, "Wykonaj"}},
    {{"Label9", {8, 184, 207, 15}, "Wpuść szczury do sklepu Drabusia - 2500 zł"},
     {"Button9", {344, 183, 59, 17}, "Wykonaj"}},
};

TEST(TipsDialog, IsTheDesignsDialogWithItsRowsAdded)
{
    const layout::Window& tips = layout::kTipsForm;
    const std::size_t designRows = std::size(kTipsRows);
    // Must come before the subtraction below: the sizes are unsigned, so fewer rules than design
    // rows would wrap round to a huge count.
    ASSERT_GE(std::size(kuflomat::kTricks), designRows);
    // With the design's eight rows and a ninth trick this is 24: Button6 is then expected at 248
    // instead of 224, and the client height at 329 instead of 305.
    const int down = 24 * static_cast<int>(std::size(kuflomat::kTricks) - designRows);

    for (const auto& row : kTipsRows)
        for (const Placed& control : row)
            expectPlaced(tips, control);
    expectPlaced(tips, {"Panel1", {0, 0, 409, 49}});
    expectPlaced(tips, {"Label1", {8, 8, 194, 15}, "Chesz uprzykrzyć Drabułowi życie?"});
    // Panel2 stretches rather than moves. Its 256 and Panel1's 49 add up to the client height of
    // 305, so both grow by the same amount.
    EXPECT_EQ(tips.find("Panel2")->rect.height, 256 + down);
    expectPlaced(tips, {"Button6", {152, 224, 75, 25}, "OK"}, down);
    EXPECT_EQ(tips.clientWidth, 409);
    EXPECT_EQ(tips.clientHeight, 305 + down);

    // Button6 is the OK button and keeps its place between the fifth and sixth rows' buttons;
    // added rows follow Button9.
    std::vector<std::string_view> order = {"Button1", "Button2", "Button3", "Button4", "Button5",
                                           "Button6", "Button7", "Button8", "Button9"};
    for (std::size_t i = designRows; i < std::size(kuflomat::kTricks); ++i) {
        const kuflomat::Trick& trick = kuflomat::kTricks[i];
        // Label1 is the heading, so row 0 is Label2 and a ninth row, i = 8, is Label10 at top 16 +
        // 24 * 8 = 208.
        const layout::ComposedText label = layout::numberedName("Label", static_cast<int>(i) + 2);
        const layout::ComposedText button = layout::numberedName("Button", trick.button);
        const int top = 16 + 24 * static_cast<int>(i);
        // The temporary strings behind these c_str() pointers live until the call ends. Keeping
        // the Placed in a variable would leave its pointers dangling.
        expectPlaced(tips, {std::string(label.view()).c_str(),
                            {8, top, trick.labelWidth, 15},
                            std::string(layout::pricedLabel(trick.label, trick.price).view()).c_str()});
        // A button starts 2 pixels above its label and is lowered by the row's own buttonDrop:
        // with the label at 208, a drop of 1 puts it at 207.
        expectPlaced(tips, {std::string(button.view()).c_str(), {344, top - 2 + trick.buttonDrop, 59, 17}, "Wykonaj"});
        // Takes the name from the window's control, since the order holds views and the composed
        // name ends with this pass of the loop.
        order.push_back(tips.find(button.view())->name);
    }
    EXPECT_EQ(tabOrder(tips), order);
}

// The design's advertising dialog: its rows, then what lies below them.
const Placed kReklamaRows[][2] = {
    {{"Label3", {16, 24, 136, 15}, "Reklama w prasie - 1000 zł"}, {"Button2", {184, 21, 75, 20}, "Reklamuj"}},
    {{"Label4", {16, 48, 71, 15}, "Ulotki - 200 zł"}, {"Button3", {184, 45, 75, 20}, "Reklamuj"}},
    {{"Label5", {16, 72, 146, 15}, "Reklama w telewizji - 5000 zł"}, {"Button4", {184, 69, 75, 20}, "Reklamuj"}},
    {{"Label6", {16, 96, 157, 15}, "Reklama w Internecie - 1500 zł"}, {"Button5", {184, 93, 75, 20}, "Reklamuj"}},
    {{"Label7", {16, 120, 131, 15}, "Reklama w radiu - 1250 zł"}, {"Button6", {184, 117, 75, 20}, "Reklamuj"}},
    {{"Label8", {16, 144, 165, 15}, "Reklama na bilboardach - 600 zł"}, {"Button7", {184, 141, 75, 20}, "Reklamuj"}},
};

TEST(ReklamaDialog, IsTheDesignsDialogWithItsRowsAdded)
{
    const layout::Window& reklama = layout::kReklamaForm;
    const std::size_t designRows = std::size(kReklamaRows);
    ASSERT_GE(std::size(kuflomat::kCampaigns), designRows);
    // Six design rows here, so a seventh campaign gives 24.
    const int down = 24 * static_cast<int>(std::size(kuflomat::kCampaigns) - designRows);

    for (const auto& row : kReklamaRows)
        for (const Placed& control : row)
            expectPlaced(reklama, control);
    expectPlaced(reklama, {"Panel1", {0, 0, 423, 49}});
    expectPlaced(reklama, {"Label1", {8, 8, 88, 15}, "Zareklamuj się!"});
    expectPlaced(reklama, {"Label2",
                           {8, 24, 417, 15},
                           "Dzięki reklamie polepszysz wizerunek twojego sklepu oraz podniesiesz popularność. "});
    EXPECT_EQ(reklama.find("Panel2")->rect.height, 279 + down);
    // The box round the rows grows with them, while GroupBox2 below keeps its size and moves.
    EXPECT_EQ(reklama.find("GroupBox1")->rect.height, 169 + down);
    expectPlaced(reklama, {"GroupBox2", {72, 184, 273, 57}, " Wizerunek "}, down);
    // No shift, although GroupBox2 moves: the top of 24 is counted inside that box.
    expectPlaced(reklama, {"CheckBox1", {16, 24, 185, 17}, "Sprzedawaj piwo niepełnoletnim :]"});
    expectPlaced(reklama, {"Button1", {168, 248, 75, 25}, "OK"}, down);
    EXPECT_EQ(reklama.clientWidth, 423);
    EXPECT_EQ(reklama.clientHeight, 328 + down);

    std::vector<std::string_view> order = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"};
    for (std::size_t i = designRows; i < std::size(kuflomat::kCampaigns); ++i) {
        const kuflomat::Campaign& campaign = kuflomat::kCampaigns[i];
        // Two labels come before the rows, so row 0 is Label3 and a seventh row, i = 6, is Label9
        // at top 24 + 24 * 6 = 168.
        const layout::ComposedText label = layout::numberedName("Label", static_cast<int>(i) + 3);
        const layout::ComposedText button = layout::numberedName("Button", campaign.button);
        const int top = 24 + 24 * static_cast<int>(i);
        expectPlaced(reklama, {std::string(label.view()).c_str(),
                               {16, top, campaign.labelWidth, 15},
                               std::string(layout::pricedLabel(campaign.label, campaign.price).view()).c_str()});
        // Buttons here stand 3 pixels above their labels in every row, with no drop per row as in
        // the tricks dialog.
        expectPlaced(reklama, {std::string(button.view()).c_str(), {184, top - 3, 75, 20}, "Reklamuj"});
        order.push_back(reklama.find(button.view())->name);
    }
    // The check box is last in the tab order, so it can be appended only after the added rows'
    // buttons.
    order.push_back("CheckBox1");
    EXPECT_EQ(tabOrder(reklama), order);
}

}  // namespace
