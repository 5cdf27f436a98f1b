// The thirteen beers of the shop, in screen order from top to bottom.
#pragma once

#include <array>

namespace kuflomat {

inline constexpr int kBeerCount = 13;

inline constexpr std::array<const char*, kBeerCount> kBeers = {
    "Żywiec", "Tyskie", "Okocim", "Warka", "Carlsberg", "Heineken", "Redd's",
    "Harnaś", "Lech",   "Żubr",   "EB",    "Gingers",   "Leżajsk",
};

}  // namespace kuflomat
