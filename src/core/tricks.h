// The tricks against the rival, one row each, in the dialog's order from the top. The dialog draws
// each row (its label with the price after it, its "Wykonaj" button), the windows bind the button
// by its number, and the rules charge the row.
#pragma once

#include <string_view>

namespace kuflomat {

struct Trick {
    int button;               // the row's "Wykonaj" is ButtonN; Button6 is the dialog's OK
    std::string_view label;   // what the dialog shows before the price
    int price;                // whole zloty from the player's cash, printed after the label
    int rivalLoss = 0;        // zloty from the rival's cash
    int rivalPopularity = 0;  // taken from the rival's gauge
    bool plantsBomb = false;  // paid only when the cash covers it; the next day tick wins
    // How the design draws the row: the label's width as the design measured it (0: as its text
    // measures), and how far the button sits below the rows' even spacing.
    int labelWidth = 0;
    int buttonDrop = 0;
};

inline constexpr Trick kTricks[] = {
    {.button = 1,
     .label = "Naślij na Drabuła dresów",
     .price = 1200,
     .rivalLoss = 1000,
     .rivalPopularity = 5,
     .labelWidth = 175},
    {.button = 2,
     .label = "Naślij na Drabuła dresów z bejzbolami",
     .price = 2000,
     .rivalLoss = 1500,
     .rivalPopularity = 5,
     .labelWidth = 239},
    {.button = 3,
     .label = "Zadzwoń do Drabuła z wiadomością o podłożonej bombie",
     .price = 1500,
     .rivalLoss = 1200,
     .rivalPopularity = 7,
     .labelWidth = 334},
    {.button = 4, .label = "Podłóż bombę w lokalu Drabuła", .price = 10000, .plantsBomb = true, .labelWidth = 217},
    {.button = 5,
     .label = "Wyślij mu list z pogróżkami",
     .price = 1000,
     .rivalLoss = 1000,
     .rivalPopularity = 2,
     .labelWidth = 183},
    {.button = 7,
     .label = "Naślij na Drabusia SANEPID",
     .price = 800,
     .rivalLoss = 600,
     .rivalPopularity = 5,
     .labelWidth = 171,
     .buttonDrop = 1},
    {.button = 8,
     .label = "Wybij szyby w sklepie Drabuła",
     .price = 2000,
     .rivalLoss = 1500,
     .rivalPopularity = 2,
     .labelWidth = 208,
     .buttonDrop = 2},
    {.button = 9,
     .label = "Wpuść szczury do sklepu Drabusia",
     .price = 2500,
     .rivalLoss = 2000,
     .rivalPopularity = 10,
     .labelWidth = 207,
     .buttonDrop = 1},
};

}  // namespace kuflomat
