// Design names of repeated rows, made at compile time: "Edit1" to "Edit13" and the like.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace layout {

template <std::size_t Count>
class NumberedNames {
public:
    // The number has to be positive, since zero or less adds no digits. Stem and digits together
    // must fit the 24 characters; in a constexpr object an overrun stops the build.
    constexpr NumberedNames(std::string_view stem, int first)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            Name& name = names_[i];
            for (char c : stem)
                name.text[name.length++] = c;
            char digits[8]{};
            std::size_t digitCount = 0;
            // Digits come out lowest first, 13 as '3' then '1', so the loop below copies them
            // backwards.
            for (int number = first + static_cast<int>(i); number > 0; number /= 10)
                digits[digitCount++] = static_cast<char>('0' + number % 10);
            while (digitCount > 0)
                name.text[name.length++] = digits[--digitCount];
        }
    }

    // The view points into this object, which must outlive it.
    constexpr std::string_view operator[](std::size_t i) const { return {names_[i].text.data(), names_[i].length}; }
    static constexpr std::size_t size() { return Count; }

private:
    struct Name {
        std::array<char, 24> text{};
        std::size_t length = 0;
    };
    std::array<Name, Count> names_{};
};

}  // namespace layout
