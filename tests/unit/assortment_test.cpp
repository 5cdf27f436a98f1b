// The shop's thirteen beers, in screen order: the one place the names are written out in a test;
// the window tests compare their labels with kBeers.
#include "assortment.h"

#include <gtest/gtest.h>

#include <string>

TEST(Assortment, ThirteenBeersFromTopToBottom)
{
    const char* const expected[] = {
        "Żywiec", "Tyskie", "Okocim", "Warka", "Carlsberg", "Heineken", "Redd's",
        "Harnaś", "Lech",   "Żubr",   "EB",    "Gingers",   "Leżajsk",
    };
    ASSERT_EQ(std::size(expected), kuflomat::kBeers.size());
    for (std::size_t i = 0; i < kuflomat::kBeers.size(); ++i)
        EXPECT_EQ(std::string(kuflomat::kBeers[i]), expected[i]) << "Edit" << i + 1;
}
