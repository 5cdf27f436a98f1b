// Texts of repeated rows made at compile time and kept beside the tables that show them: a design
// name with its row's number ("Button7"), a label with its price after it ("Ulotki - 200 zł").
#pragma once

#include "design.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

class ComposedText {
public:
    constexpr ComposedText& operator<<(std::string_view part)
    {
        for (char c : part)
            put(c);
        return *this;
    }

    // A whole number; with `grouped`, one of five digits or more in groups of three, space apart.
    constexpr ComposedText& number(int value, bool grouped = false)
    {
        if (value < 0) {
            put('-');
            value = -value;
        }
        char digits[16]{};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        for (int i = count - 1; i >= 0; --i) {
            put(digits[i]);
            if (grouped && count > 4 && i > 0 && i % 3 == 0)
                put(' ');
        }
        return *this;
    }

    constexpr std::string_view view() const { return {text_.data(), length_}; }

private:
    constexpr void put(char c)
    {
        if (length_ == text_.size())
            throw "a row's text is longer than its room";  // stops the build: these are made at compile time
        text_[length_++] = c;
    }

    std::array<char, 128> text_{};
    std::size_t length_ = 0;
};

// "Button" and 7: "Button7".
constexpr ComposedText numberedName(std::string_view stem, int number)
{
    ComposedText name;
    name << stem;
    name.number(number);
    return name;
}

// A dialog row's label with its price, as the designs print prices: "Ulotki - 200 zł". Four digits
// stand together ("1800 zł"); longer prices are grouped by thousands, as Polish writes them
// ("10 000 zł").
constexpr ComposedText pricedLabel(std::string_view label, int price)
{
    ComposedText text;
    text << label << " - ";
    text.number(price, true);
    text << " zł";
    return text;
}

// One text for each of a table's rows.
template <class Row, std::size_t Count, class Compose>
constexpr std::array<ComposedText, Count> composeEach(const Row (&rows)[Count], Compose compose)
{
    std::array<ComposedText, Count> texts{};
    for (std::size_t i = 0; i < Count; ++i)
        texts[i] = compose(rows[i]);
    return texts;
}

// Design names in the order of the numbers they end in ("Button6" before "Button7"), as a tab
// order takes them. Written out because not every standard library sorts at compile time yet.
template <class Iterator>
constexpr void sortByNumber(Iterator first, Iterator last)
{
    for (Iterator next = first; next != last; ++next)
        for (Iterator i = next; i != first && nameNumber(*i) < nameNumber(*(i - 1)); --i) {
            const std::string_view held = *i;
            *i = *(i - 1);
            *(i - 1) = held;
        }
}

}  // namespace layout
