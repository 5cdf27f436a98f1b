// The 13 price fields: their texts, as the player typed them, and what the decimal conversion
// makes of each, kept until the text or the decimal separator changes.
#pragma once

#include "assortment.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace kuflomat {

class PriceFields {
public:
    PriceFields();

    // The text of Edit(index + 1).
    const std::string& operator[](std::size_t index) const { return texts_[index]; }
    const std::string& at(std::size_t index) const { return texts_.at(index); }

    // The price of field 1..13 as a fresh conversion of its text would give it; a text that is no
    // number raises the conversion failure, with the report of that text.
    long double price(int field) const;
    // The same, with no number for a text that is none.
    const std::optional<long double>& converted(int field) const { return prices_[field - 1]; }

private:
    friend class Game;  // the only writer: the player's edits and the locale's separator
    void setText(int field, const std::string& text, const std::string& separator);
    void reconvert(const std::string& separator);

    std::array<std::string, kBeerCount> texts_;
    std::array<std::optional<long double>, kBeerCount> prices_;
};

}  // namespace kuflomat
