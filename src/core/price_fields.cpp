#include "price_fields.h"

#include "decimal.h"

namespace kuflomat {

PriceFields::PriceFields()
{
    texts_.fill("2");
    prices_.fill(2.0L);
}

long double PriceFields::price(int field) const
{
    const std::optional<long double>& price = prices_.at(field - 1);
    if (!price)
        throw conversionFailure(texts_[field - 1]);
    return *price;
}

void PriceFields::setText(int field, const std::string& text, const std::string& separator)
{
    texts_.at(field - 1) = text;
    prices_[field - 1] = convertDecimal(text, separator);
}

void PriceFields::reconvert(const std::string& separator)
{
    for (std::size_t i = 0; i < texts_.size(); ++i)
        prices_[i] = convertDecimal(texts_[i], separator);
}

}  // namespace kuflomat
