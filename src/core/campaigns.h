// The advertising campaigns, one row each, in the dialog's order from the top. The dialog draws
// each row (its label with the price after it, its "Reklamuj" button), the windows bind the button
// by its number, and the rules charge the row.
#pragma once

#include <string_view>

namespace kuflomat {

struct Campaign {
    int button;              // the row's "Reklamuj" is ButtonN; Button1 is the dialog's OK
    std::string_view label;  // what the dialog shows before the price
    int price;               // whole zloty from the player's cash, printed after the label
    int popularity;          // added to the player's gauge
    int labelWidth = 0;      // the label's width as the design measured it (0: as its text measures)
};

inline constexpr Campaign kCampaigns[] = {
    {.button = 2, .label = "Reklama w prasie", .price = 1000, .popularity = +5, .labelWidth = 136},
    {.button = 3, .label = "Ulotki", .price = 200, .popularity = +1, .labelWidth = 71},
    {.button = 4, .label = "Reklama w telewizji", .price = 5000, .popularity = +40, .labelWidth = 146},
    {.button = 5, .label = "Reklama w Internecie", .price = 1500, .popularity = +7, .labelWidth = 157},
    {.button = 6, .label = "Reklama w radiu", .price = 1250, .popularity = +6, .labelWidth = 131},
    {.button = 7, .label = "Reklama na bilboardach", .price = 600, .popularity = +3, .labelWidth = 165},
};

}  // namespace kuflomat
