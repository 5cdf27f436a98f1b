// The 13 price fields: their texts, as the player typed them, and what the decimal conversion
// makes of each, kept until the text or the decimal separator changes.
#pragma once

#include "assortment.h"

#include <array>
#include <cstddef>
#include <string>

namespace kuflomat {

class PriceFields {
public:
    PriceFields();

    // The text of Edit(index + 1).
    const std::string& operator[](std::size_t index) const { return texts_[index]; }
    const std::string& at(std::size_t index) const { return texts_.at(index); }

    // Whether the text of field 1..13 reads as a number.
    bool readable(int field) const { return readable_[field - 1]; }
    // The price of field 1..13 as a fresh conversion of its text would give it; a text that is no
    // number raises the conversion failure, with the report of that text.
    long double price(int field) const
    {
        if (!readable_[field - 1]) [[unlikely]]
            raiseFailure(field);
        return prices_[field - 1];
    }

private:
    friend class Game;  // the only writer: the player's edits and the locale's separator
    void setText(int field, const std::string& text, const std::string& separator);
    void reconvert(const std::string& separator);
    void convert(std::size_t index, const std::string& separator);
    [[noreturn]] void raiseFailure(int field) const;

    std::array<std::string, kBeerCount> texts_;
    std::array<long double, kBeerCount> prices_;  // meaningful where readable
    std::array<bool, kBeerCount> readable_;
};

}  // namespace kuflomat
