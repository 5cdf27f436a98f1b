/*
 * Converts a text once, when it or the separator changes, and stores the price, its nearest double
 * or the failure message for the const readers. Each conversion also drops the kept sum, which
 * keepSum() rebuilds when next asked for.
 */
#include "price_fields.h"

#include "decimal.h"

#include <optional>

namespace kuflomat {

std::string_view fieldTextOf(std::string_view text)
{
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte >> 6) == 0x2)
            continue;  // inside a character
        // Four-byte characters take two UTF-16 units. The cut falls at i, a character's first
        // byte, so none is split.
        units += byte >= 0xF0 ? 2 : 1;
        if (units > kPriceFieldMaxLength)
            return text.substr(0, i);
    }
    return text;
}

PriceFields::PriceFields()
{
    texts_.fill("2");
    reconvert(".");  // "2" reads as 2 whatever the separator
}

void PriceFields::raiseFailure(int field) const
{
    // Call only for an unreadable field: failures_ holds null for the others.
    throw ConvertError(failures_.at(field - 1));
}

void PriceFields::setText(int field, const std::string& text, const std::string& separator)
{
    texts_.at(field - 1) = text;
    convert(static_cast<std::size_t>(field - 1), separator);
}

void PriceFields::reconvert(const std::string& separator)
{
    for (std::size_t i = 0; i < texts_.size(); ++i)
        convert(i, separator);
}

void PriceFields::keepSum() const
{
    Extended sum = 0;
    // On a stop at field 3, sum_ holds only the first two prices, but sum() raises before
    // returning it.
    firstUnreadable_ = 0;
    for (std::size_t i = 0; i < prices_.size(); ++i) {
        if (!readable_[i]) {
            firstUnreadable_ = static_cast<int>(i) + 1;
            break;
        }
        sum += prices_[i];
    }
    sum_ = sum;
    sumKept_ = true;
}

void PriceFields::convert(std::size_t index, const std::string& separator)
{
    sumKept_ = false;
    const std::optional<Extended> price = convertDecimal(texts_[index], separator);
    readable_[index] = price.has_value();
    failures_[index] = price ? nullptr : std::make_shared<const std::string>(conversionFailureMessage(texts_[index]));
    prices_[index] = price.value_or(0);
    nearest_[index] = prices_[index].toDouble();  // rounded to nearest, beyond the range to infinity
    // The sign of price - nearest; most prices are doubles, and one comparison says so.
    const Extended nearest = nearest_[index];
    // A price so little under 4 that its nearest double is 4 gets -1, so priceBelow(field, 4)
    // still holds.
    if (prices_[index] == nearest)
        residual_[index] = 0;
    else
        residual_[index] = prices_[index] > nearest ? 1 : -1;
}

}  // namespace kuflomat
