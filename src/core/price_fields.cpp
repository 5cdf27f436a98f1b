#include "price_fields.h"

#include "decimal.h"

#include <optional>

namespace kuflomat {

PriceFields::PriceFields()
{
    texts_.fill("2");
    reconvert(".");  // "2" reads as 2 whatever the separator
}

void PriceFields::raiseFailure(int field) const
{
    throw conversionFailure(texts_.at(field - 1));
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
    prices_[index] = price.value_or(0);
    nearest_[index] = prices_[index].toDouble();  // rounded to nearest, beyond the range to infinity
    // The sign of price - nearest; most prices are doubles, and one comparison says so.
    const Extended nearest = nearest_[index];
    if (prices_[index] == nearest)
        residual_[index] = 0;
    else
        residual_[index] = prices_[index] > nearest ? 1 : -1;
}

}  // namespace kuflomat
