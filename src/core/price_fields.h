// The 13 price fields: their texts, as the player typed them, and what the decimal conversion
// makes of each, kept until the text or the decimal separator changes.
#pragma once

#include "assortment.h"
#include "extended.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kuflomat {

// The most a price field holds, counted in UTF-16 code units as the desktop's line edits count
// them (a character beyond the Basic Multilingual Plane counts two): their own limit, which the
// page and the scenario runner hold too, so that every edition plays the same text.
inline constexpr std::size_t kPriceFieldMaxLength = 32767;

// What a field keeps of a UTF-8 text typed or pasted into it: the text up to the last whole
// character that fits in kPriceFieldMaxLength.
std::string_view fieldTextOf(std::string_view text);

class PriceFields {
public:
    PriceFields();

    // The text of Edit(index + 1).
    const std::string& operator[](std::size_t index) const { return texts_[index]; }

    // Whether the text of field 1..13 reads as a number.
    bool readable(int field) const { return readable_[field - 1]; }
    // The price of field 1..13 as a fresh conversion of its text would give it; a text that is no
    // number raises the conversion failure, with the report of that text.
    Extended price(int field) const
    {
        if (!readable_[field - 1]) [[unlikely]]
            raiseFailure(field);
        return prices_[field - 1];
    }

    // price(1) + price(2) + ... + price(13), added left to right in extended precision; raises the
    // failure of the first field that is no number, as that sum would. Kept until a text or the
    // separator changes: a day tick reads it every 4 s, a price changes far less often.
    Extended sum() const
    {
        if (!sumKept_) [[unlikely]]
            keepSum();
        if (firstUnreadable_ != 0) [[unlikely]]
            raiseFailure(firstUnreadable_);
        return sum_;
    }

    // price(field) > threshold and price(field) < threshold, for a threshold that a double holds
    // exactly, raising the same failure. Decided on the double nearest to the price and the sign
    // of what that double lacks: the scans make these comparisons 39 times a day, and so avoid the
    // extended-precision comparisons.
    bool priceAbove(int field, double threshold) const
    {
        if (!readable_[field - 1]) [[unlikely]]
            raiseFailure(field);
        const double nearest = nearest_[field - 1];
        return nearest > threshold || (nearest == threshold && residual_[field - 1] > 0);
    }
    bool priceBelow(int field, double threshold) const
    {
        if (!readable_[field - 1]) [[unlikely]]
            raiseFailure(field);
        const double nearest = nearest_[field - 1];
        return nearest < threshold || (nearest == threshold && residual_[field - 1] < 0);
    }

private:
    friend class Game;  // the only writer: the player's edits and the locale's separator
    void setText(int field, const std::string& text, const std::string& separator);
    void reconvert(const std::string& separator);
    void convert(std::size_t index, const std::string& separator);
    [[noreturn]] void raiseFailure(int field) const;
    void keepSum() const;

    std::array<std::string, kBeerCount> texts_;
    // Meaningful where readable: the price; the double nearest to it (the double nearest to a
    // price above a double threshold is never below it, and the other way round, so only a tie
    // needs more); and the sign of price - nearest.
    std::array<Extended, kBeerCount> prices_;
    std::array<double, kBeerCount> nearest_;
    std::array<signed char, kBeerCount> residual_;
    std::array<bool, kBeerCount> readable_;
    // Where not readable: the conversion failure's message, made once when the text is set, so
    // that a day tick raising it again and again copies no text, however long.
    std::array<std::shared_ptr<const std::string>, kBeerCount> failures_;
    // The sum as sum() gives it, or the first field 1..13 that is no number (0: none).
    mutable bool sumKept_ = false;
    mutable int firstUnreadable_ = 0;
    mutable Extended sum_ = 0;
};

}  // namespace kuflomat
